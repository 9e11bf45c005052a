/*
 * Measures the loaded content by its bounds, cutting fractions off: 99.7 reads as 99.
 */
#include "nme/display/LoaderInfo.h"

namespace nme::display {

int LoaderInfo::get_width() const { return _content ? static_cast<int>(_content->getBounds(nullptr).width) : 0; }

int LoaderInfo::get_height() const { return _content ? static_cast<int>(_content->getBounds(nullptr).height) : 0; }

}  // namespace nme::display
