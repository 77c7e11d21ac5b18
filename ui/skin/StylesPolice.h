/*
 * Declares four font styles, described to Boost.Describe for reflection, and the set type that
 * combines them.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
BOOST_DESCRIBE_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
using TFontStyles = TEnsemble<TFontStyle>;

}  // namespace calvane
