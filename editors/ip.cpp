// The "Set IP" page: reads the unit's IP address into the address field and
// sets the address typed there. The field and "Set" stay disabled until the
// unit has answered a read (the link's IP reply enables them).

#include "core/main.h"

#include "link/midi7e.h"
#include "link/ui.h"

#include <QLineEdit>
#include <optional>

namespace kov {

namespace {

// The four bytes of a dotted address: exactly four parts, each of decimal
// digits only (blanks around a part allowed) with a value of 0 to 255.
std::optional<QByteArray> addressbytes(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    QByteArray bytes;
    for (const QString &p : parts) {
        const QString digits = p.trimmed();
        if (digits.isEmpty())
            return std::nullopt;
        for (const QChar c : digits)
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        bool ok = false;
        const uint value = digits.toUInt(&ok, 10);
        if (!ok || value > 255)
            return std::nullopt;
        bytes += char(value);
    }
    return bytes;
}

} // namespace

void main::kreadip_Action() { midi7e::cmd7e(0x33); }

void main::ksetip_Action()
{
    const QLineEdit *field = ipaddr();
    const std::optional<QByteArray> bytes = addressbytes(field ? field->text() : QString());
    if (!bytes) {
        ui::instance()->message(QStringLiteral("Invalid IP address"));
        return;
    }
    midi7e::mb7esend(0x34, *bytes);
}

} // namespace kov
