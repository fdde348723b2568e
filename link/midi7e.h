#pragma once
// The unit's 7E message family: builders, seven-bit packing and the reply parser.

#include <QByteArray>
#include <QString>

namespace kov::midi7e {

// Applies one reassembled 7E message (the reassembly buffer and its count,
// F0 to F7 inclusive) and returns its description.
QString parsemidi7e(const QByteArray &mb, int count);

} // namespace kov::midi7e
