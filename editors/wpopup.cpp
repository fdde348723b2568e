#include "editors/wpopup.h"

#include "core/guard.h"
#include "core/main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

namespace kov {

namespace {

wpopup *shared = nullptr;

constexpr int windowwidth = 157;
constexpr int windowheight = 84;
// the buttons keep their distance to the bottom edge; "Assign" also to the right
constexpr int buttontop = 53;
constexpr int assignleft = 86;

} // namespace

wpopup *wpopup::instance()
{
    if (!shared) {
        shared = new wpopup(main::exists() ? main::instance() : nullptr);
        shared->dbmenu_Open();
        shared->show();
    }
    return shared;
}

wpopup *wpopup::existing() { return shared; }

void wpopup::reset() { delete shared; }

QString wpopup::rowtext(int row)
{
    if (row < 0 || row >= rows)
        return QString();
    return QString::number((row - zerorow) / 2.0) + QStringLiteral("dB");
}

int wpopup::rowof(const QString &text)
{
    // the number at the start of the text, as a trim cell shows it
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(text);
    double t = m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
    if (!std::isfinite(t))
        t = 0.0;
    t = qBound(-4.0, t, 4.0);
    return qBound(0, int(std::lround(2 * t)) + zerorow, rows - 1);
}

wpopup::wpopup(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wpopup"));
    setWindowTitle(QStringLiteral("Trim O/P"));
    // a window of its own with close and minimise boxes, no maximise box
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(windowwidth, windowheight);

    dbmenu = new QComboBox(this);
    dbmenu->setObjectName(QStringLiteral("dbmenu"));
    dbmenu->setGeometry(8, 14, 137, 20);

    // neither button is the default or the cancel button: Return and Escape
    // choose nothing
    kok = new QPushButton(QStringLiteral("Assign"), this);
    kok->setObjectName(QStringLiteral("kok"));
    kok->setAutoDefault(false);
    kok->setDefault(false);

    kcancel = new QPushButton(QStringLiteral("Cancel"), this);
    kcancel->setObjectName(QStringLiteral("kcancel"));
    kcancel->setAutoDefault(false);
    kcancel->setDefault(false);
    placeanchored();

    connect(kok, &QPushButton::clicked, this, [this] { guarded([this] { kok_Action(); }); });
    connect(kcancel, &QPushButton::clicked, this, [this] { guarded([this] { kcancel_Action(); }); });
}

wpopup::~wpopup()
{
    if (shared == this)
        shared = nullptr;
}

void wpopup::placeanchored()
{
    const int fromright = windowwidth - assignleft;
    const int frombottom = windowheight - buttontop;
    kok->setGeometry(width() - fromright, height() - frombottom, 59, 20);
    kcancel->setGeometry(8, height() - frombottom, 66, 20);
}

void wpopup::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placeanchored();
}

void wpopup::closeEvent(QCloseEvent *e)
{
    // closed by its close box: the next use builds a new dialog
    e->accept();
    if (shared == this)
        shared = nullptr;
    deleteLater();
}

void wpopup::dbmenu_Open()
{
    for (int i = 0; i < rows; ++i)
        dbmenu->addItem(rowtext(i));
}

void wpopup::kok_Action()
{
    if (main::exists())
        main::instance()->Dbpopupclose(dbmenu->currentText());
    hide();
}

void wpopup::kcancel_Action() { hide(); }

} // namespace kov
