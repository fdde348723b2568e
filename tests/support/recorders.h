#pragma once
// Recording stand-ins for the main window, the progress window, the comms
// window and the ui service. Each installs itself on construction and
// restores the do-nothing (or Qt) instance on destruction.

#include "link/mainlink.h"
#include "link/ui.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <initializer_list>

namespace kov {

// The main window: records every operation called, with its argument.
class recordingmain : public mainlink {
public:
    struct call {
        QString name;
        QByteArray arg;   // message, payload or {meter, level} / {bits}
    };
    QList<call> calls;
    bool keepcalls = true;   // false: only count (benchmarks)
    long long ncalls = 0;

    recordingmain();
    ~recordingmain() override;

    QStringList names() const;
    // the argument of the last call of that name ("" when none)
    QByteArray lastarg(const QString &name) const;
    void clear();

    void setcorerev(const QString &s) override;
    void setmainrev(const QString &s) override;
    void setipaddr(const QString &s) override;
    void Updspeakname1(const QByteArray &mb) override { record("Updspeakname1", mb); }
    void Updspeakname2(const QByteArray &mb) override { record("Updspeakname2", mb); }
    void Updmeternames(const QByteArray &mb) override { record("Updmeternames", mb); }
    void Updinputnames(const QByteArray &mb) override { record("Updinputnames", mb); }
    void Updoutputnames(const QByteArray &mb) override { record("Updoutputnames", mb); }
    void Upduserkeys(const QByteArray &mb) override { record("Upduserkeys", mb); }
    void Updgpo3name(const QByteArray &mb) override { record("Updgpo3name", mb); }
    void Updkbdversion(const QByteArray &mb) override { record("Updkbdversion", mb); }
    void Updcuenames(const QByteArray &mb) override { record("Updcuenames", mb); }
    void Updqinname(const QByteArray &mb) override { record("Updqinname", mb); }
    void Updqrelsu(const QByteArray &mb) override { record("Updqrelsu", mb); }
    void Updnexilsu(const QByteArray &mb) override { record("Updnexilsu", mb); }
    void midiuserkeys(const QByteArray &mb) override { record("midiuserkeys", mb); }
    void Updmeters(const QByteArray &p) override { record("Updmeters", p); }
    void Updpeak(const QByteArray &p) override { record("Updpeak", p); }
    void Updstatus(const QByteArray &p) override { record("Updstatus", p); }
    void Updsetup(const QByteArray &p) override { record("Updsetup", p); }
    void Setgpio(const QByteArray &p) override { record("Setgpio", p); }
    void s2cues(const QByteArray &p) override { record("s2cues", p); }
    void Updmeters2(uint8_t meter, uint8_t level) override;
    void gpindisplay(uint8_t bits) override;
    void setmidiok(bool ok) override;

private:
    void record(const char *name, const QByteArray &arg);
};

// The progress window: records the step numbers and texts.
class recordingprogress : public progressview {
public:
    QList<int> steps;
    QStringList processlables;
    QList<int> states;

    recordingprogress();
    ~recordingprogress() override;

    void changestepno(int n) override { steps.append(n); }
    void changeprocesslable(const QString &s) override { processlables.append(s); }
    void changestateno(int n) override { states.append(n); }
};

// The comms window: "Input Events" rows newest first, and every message
// handed to outlong with the label it carried (the label is then emptied,
// as the comms window does).
class recordingcomms : public commsview {
public:
    bool shown = true;          // fvisible
    bool listvisible = true;    // eventsvisible
    bool keeprows = true;       // false: only count (benchmarks)
    QStringList rows;           // newest first
    long long nrows = 0;
    QList<QByteArray> sent;
    QStringList labels;

    recordingcomms();
    ~recordingcomms() override;

    bool fvisible() const override { return shown; }
    bool eventsvisible() const override { return listvisible; }
    void addinputevent(const QString &row) override;
    void outlong(const QByteArray &mb) override;
};

// The ui service: answers dialogs from queued answers and records what was
// asked. Unanswered dialogs give "" (cancel), unanswered questions false.
class recordingui : public ui {
public:
    QStringList messages;
    QStringList questions;
    QList<bool> confirmanswers;
    QStringList fileanswers;
    struct dialog {
        QString kind;   // "open" or "save"
        QString title, folder, name, filter;
    };
    QList<dialog> dialogs;
    QStringList opened;   // documents handed to their application

    recordingui();
    ~recordingui() override;

    void message(const QString &text) override { messages.append(text); }
    bool confirm(const QString &text) override;
    QString openfile(const QString &title, const QString &folder, const QString &filter) override;
    QString savefile(const QString &title, const QString &folder, const QString &name,
                     const QString &filter) override;
    bool opendocument(const QString &path) override;
    int execdialog(QDialog *) override { return 0; }
    void quit() override {}
};

// Bytes from a hex text such as "F0 7D 7F 35 F7".
QByteArray hexbytes(const char *hex);
// Bytes from a list of values, each taken modulo 256.
QByteArray bytes(std::initializer_list<int> list);

// Cuts a message into 4-byte events as PortMidi delivers it, the event
// holding the F7 padded with zeros.
QList<QByteArray> sysexevents(const QByteArray &msg);

} // namespace kov
