#pragma once
// What the Cues and Auto page tests share: the core's fixture (a preferences
// folder of their own, a MIDI backend without devices, a main window opened
// afresh), a ui that answers the preset-name dialog through a test's own
// function, a recorder of every message sent, and a restart of the window
// that reads the same preferences file again.

#include "core/corefixture.h"
#include "editors/cuesbox.h"
#include "layout/kinds.h"
#include "link/midi7d.h"
#include "link/midi7e.h"

#include <QLineEdit>
#include <functional>

namespace kov {

// Answers every modal dialog with answer(dialog), after showing it as a modal
// run would; without an answer the dialog is left as it is (cancelled).
class answerui : public quitui {
public:
    std::function<void(cuesbox *)> answer;
    int asked = 0;
    int execdialog(QDialog *d) override
    {
        ++asked;
        d->show();
        if (auto *box = qobject_cast<cuesbox *>(d); box && answer)
            answer(box);
        return d->result();
    }
};

class presetfixture : public corefixture {
public:
    answerui dui;            // installed over the core fixture's ui
    recordingcomms *comms = nullptr;

    presetfixture()
    {
        midi7d::reset();
        midi7e::reset();
    }
    ~presetfixture()
    {
        cuesbox::reset();
        delete comms;
    }

    // A new window on the given preferences, messages recorded from here on.
    main *open(const QList<QByteArray> &prefs = {})
    {
        main *w = openwindow(prefs);
        record();
        return w;
    }

    // The window closed and built again on what the preferences file holds now.
    main *restart()
    {
        main::reset();
        config::reset();
        config::setfolder(dir.path());
        config::initconfig(QStringLiteral("kov1"));
        main *w = main::instance();
        record();
        return w;
    }

    // Records what is sent from now on (the comms window registers itself
    // when it is created).
    void record()
    {
        delete comms;
        comms = new recordingcomms;
        dui.messages.clear();
    }

    // The preset-name dialog answered by typing name and pressing "Update".
    void answerupdate(const QString &name)
    {
        dui.answer = [name](cuesbox *box) {
            box->cues_name->setText(name);
            box->kok->click();
        };
    }
};

} // namespace kov
