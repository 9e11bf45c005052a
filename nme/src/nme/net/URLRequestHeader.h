// One request header: name and value.
#pragma once

#include <string>

namespace nme::net {

struct URLRequestHeader {
    URLRequestHeader() = default;
    URLRequestHeader(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    std::string value;
};

}  // namespace nme::net
