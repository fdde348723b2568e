/*
 * Holds the shared key caption font name, starting as "tahoma", and restores it.
 */
#include "controls/colors.h"

namespace kov::colors {

QString textfont = QStringLiteral("tahoma");

void reset() { textfont = QStringLiteral("tahoma"); }

} // namespace kov::colors
