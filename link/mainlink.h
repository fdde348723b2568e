#pragma once
// What the device link and the custom controls need of the main window, the
// progress window and the comms window. Those windows implement these
// interfaces and register themselves; tests register recorders instead.
// Until something is registered, a do-nothing instance answers, so the
// protocol code runs without any window.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kov {

// The main window as the link and the controls see it. The reply operations
// take the received message (the reassembly buffer cut to its length, F0 to
// F7) or its payload, as each one's caller says.
class mainlink {
public:
    virtual ~mainlink() = default;

    static mainlink *instance();            // never null
    static void setinstance(mainlink *m);   // null restores the do-nothing one

    // shared properties
    int kstate = 0;          // download state, 0 = idle
    // The download state that reads the user-key names one by one and waits
    // for the unit's end of the list.
    static constexpr int namestate = 6;
    bool kstatedone = false;
    QByteArray cueroute;     // 6-byte cue routing last applied
    int userversion = 0;     // keyboard version this program works with
    int metersize = 10;
    int tolvaflag = 0;       // device variant

    // controls the link writes directly
    virtual void setcorerev(const QString &) {}
    virtual void setmainrev(const QString &) {}
    virtual void setipaddr(const QString &) {}   // sets the text, enables ipaddr and ksetip

    // 7D reply operations (whole message)
    virtual void Updspeakname1(const QByteArray &) {}
    virtual void Updspeakname2(const QByteArray &) {}
    virtual void Updmeternames(const QByteArray &) {}
    virtual void Updinputnames(const QByteArray &) {}
    virtual void Updoutputnames(const QByteArray &) {}
    virtual void Upduserkeys(const QByteArray &) {}
    virtual void Updgpo3name(const QByteArray &) {}
    virtual void Updkbdversion(const QByteArray &) {}
    virtual void Updcuenames(const QByteArray &) {}
    virtual void Updqinname(const QByteArray &) {}
    virtual void Updqrelsu(const QByteArray &) {}
    virtual void Updnexilsu(const QByteArray &) {}
    virtual void midiuserkeys(const QByteArray &) {}
    // 7D reply operations (payload only)
    virtual void Updmeters(const QByteArray &) {}
    virtual void Updpeak(const QByteArray &) {}
    virtual void Updstatus(const QByteArray &) {}
    virtual void Updsetup(const QByteArray &) {}
    virtual void Setgpio(const QByteArray &) {}
    virtual void s2cues(const QByteArray &) {}
    // other calls from the link
    virtual void Updmeters2(uint8_t /*meter*/, uint8_t /*level*/) {}
    virtual void gpindisplay(uint8_t /*bits*/) {}
    virtual void setmidiok(bool) {}
};

// The progress window as the link sees it.
class progressview {
public:
    virtual ~progressview() = default;
    static progressview *instance();          // never null
    static void setinstance(progressview *p);
    virtual void changestepno(int) {}
    virtual void changeprocesslable(const QString &) {}
    virtual void changestateno(int) {}
};

// The comms window as the protocol code sees it: its "Input Events" list and
// the one way out to the unit.
class commsview {
public:
    virtual ~commsview() = default;
    static commsview *instance();             // never null
    static void setinstance(commsview *c);
    virtual bool fvisible() const { return false; }       // shown through its toggle
    virtual bool eventsvisible() const { return true; }   // "Input Events" list's own flag
    virtual void addinputevent(const QString &) {}        // row at the top of "Input Events"
    virtual void outlong(const QByteArray &) {}           // log and send a finished message
    virtual void incack() {}                              // one acknowledgement from the unit
};

} // namespace kov
