/*
 * Keeps one progress window, made on the first instance() call and registered there as the
 * progressview that receives the link's progress calls. The constructor sizes the window and
 * builds three centred, non-selectable labels and the Skip button. The change methods write their
 * numbers or text into those labels, and Skip adds 1 to the main link's kstate. The destructor
 * removes both registrations, so reset() followed by instance() builds a fresh window.
 */
#include "core/messw.h"

#include "core/guard.h"
#include "layout/kinds.h"

#include <QLabel>

namespace kov {

namespace {
// Null until the first instance() call, and null again once that window is destroyed.
messw *shared = nullptr;

QLabel *centredlabel(QWidget *parent, const char *name, const char *text, const QRect &r)
{
    auto *l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setGeometry(r);
    return l;
}
} // namespace

messw *messw::instance()
{
    if (!shared) {
        shared = new messw;
        progressview::setinstance(shared);
    }
    return shared;
}

bool messw::exists() { return shared != nullptr; }

void messw::reset() { delete shared; }

messw::messw()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("messw"));
    setWindowTitle(QStringLiteral("User Message"));
    setFixedSize(271, 110);
    CreateControls();
}

messw::~messw()
{
    // Clears each registration only while it still points here, so a view registered later stays
    // registered.
    if (progressview::instance() == this)
        progressview::setinstance(nullptr);
    if (shared == this)
        shared = nullptr;
}

void messw::CreateControls()
{
    m_statenum = centredlabel(this, "statenum", "0", QRect(85, 7, 100, 20));
    m_processlable = centredlabel(this, "processlable", "None", QRect(41, 29, 189, 20));
    m_stepnum = centredlabel(this, "stepnum", "00", QRect(85, 52, 100, 20));
    m_skip = new layout::bevelbutton(this);
    m_skip->setObjectName(QStringLiteral("BevelButton1"));
    m_skip->setText(QStringLiteral("Skip"));
    m_skip->setGeometry(197, 84, 60, 22);
    connect(m_skip, &QPushButton::clicked, this, [this] { guarded([this] { BevelButton1_Action(); }); });
}

void messw::changestateno(int n) { m_statenum->setText(QString::number(n)); }

void messw::changeprocesslable(const QString &text) { m_processlable->setText(text); }

void messw::changestepno(int n)
{
    QString s = QString::number(n);
    // Pads only one-character results: 7 becomes "07", while 12 and -5 are already two characters
    // and stay as they are.
    if (s.size() < 2)
        s.prepend(QLatin1Char('0'));
    m_stepnum->setText(s);
}

void messw::BevelButton1_Action() { mainlink::instance()->kstate += 1; }

} // namespace kov
