#include "link/midi7e.h"

namespace kov::midi7e {

QString parsemidi7e(const QByteArray &, int) { return QString(); }

} // namespace kov::midi7e
