#pragma once
// The preset-name dialog "Save Cues": asks for the name of a cue or auto
// preset key. "Update" (or Return in the name field) has the main window name
// the key and store the current setting under it (Updcueskey or Updautokey);
// "Abort" and the close box store nothing. The dialog itself stores and sends
// nothing.
//
// It exists at most once and only while it is in use: ask() creates it, runs
// it modally through the ui service (so tests answer it without blocking) and
// destroys it when it has closed.
//
// The presets' common steps, shared by the Cues and the Auto page, live here
// too (namespace presets).

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

class QGroupBox;
class QLineEdit;

namespace kov {

class yxkey;

namespace layout {
class bevelbutton;
}

class cuesbox : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int cueskey MEMBER cueskey)
    Q_PROPERTY(bool fauto MEMBER fauto)

public:
    // The shared dialog, created when none exists.
    static cuesbox *instance();
    // The shared dialog while one exists, else null (creates nothing).
    static cuesbox *existing();
    // Destroys the shared dialog, if any.
    static void reset();

    // Opens the dialog for preset key `key` (auto preset when fauto) with the
    // key's caption in the name field, waits until it has closed and destroys
    // it. Answers the dialog's result code.
    static int ask(const QString &caption, bool fauto, int key);

    ~cuesbox() override;

    // ---- properties ----
    int cueskey = -1;     // index of the key being named, in kcues or kauto
    bool fauto = false;   // true for an auto preset key, false for a cue preset key

    // ---- controls ----
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *cues_name = nullptr;
    layout::bevelbutton *kabort = nullptr;
    layout::bevelbutton *kok = nullptr;

    // ---- handlers ----
    void cues_name_KeyDown();   // Return pressed in the name field: as "Update"
    void kok_Action();          // names the key and stores the preset, then closes
    void kabort_Action();       // closes; nothing is stored

private:
    // over the main window when there is one
    explicit cuesbox(QWidget *parent);
};

// The steps the cue and the auto preset keys share.
namespace presets {

// A preset name as it is shown and stored: control characters removed.
QString cleanname(const QString &name);

// Recall of preset n: lights key n of the array alone, then answers the value
// stored under prefix + n. A value of other than `size` bytes (nothing stored,
// or an altered preferences file) counts as not found: "Not Found" is shown
// and an empty value answered.
QByteArray recall(const std::function<yxkey *(int)> &keys, int n, const QByteArray &prefix,
                  int size);

// Names preset key k (index n) and stores value under prefix + n and the name
// under labelprefix + n. Nothing happens without a key.
void store(yxkey *k, int n, const QByteArray &prefix, const QByteArray &labelprefix,
           const QByteArray &value, const QString &name);

} // namespace presets

} // namespace kov
