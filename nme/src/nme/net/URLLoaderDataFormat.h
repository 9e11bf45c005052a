// How a URLLoader hands over what it received.
#pragma once

namespace nme::net {

enum class URLLoaderDataFormat { TEXT, BINARY };

}  // namespace nme::net
