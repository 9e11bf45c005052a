// A stage of the activity world that ends on its own: the world polls it once per update.
#pragma once

namespace kqcore::vuvevidov {

class IVuvevidovCompletable {
public:
    virtual ~IVuvevidovCompletable() = default;
    virtual bool get_complete() const = 0;
};

}  // namespace kqcore::vuvevidov
