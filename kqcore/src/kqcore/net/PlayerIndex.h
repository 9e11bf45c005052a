// Players found by guid and by database id in constant time, for syncs of classes with thousands
// of players. Built over one list, or over a user's own players then its groups' players; the
// first player in that order wins, as a scan from the start would find it.
#pragma once

#include "qorkit/runtime/Dynamic.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace kqcore::net {

class PlayerIndex {
public:
    using Dynamic = qorkit::Dynamic;

    static PlayerIndex ofList(const Dynamic& players);
    static PlayerIndex ofUser(const Dynamic& user);

    // The first player whose guid reads as this text (no text: the first without a guid).
    Dynamic withGuid(const std::optional<std::string>& guid) const;
    // The first player holding this database id (a positive number).
    Dynamic withDatabaseId(double id) const;

private:
    void _add(const Dynamic& player);

    std::unordered_map<std::string, Dynamic> _byGuid;
    Dynamic _firstWithoutGuid = Dynamic::undefined();
    std::unordered_map<double, Dynamic> _byId;
};

// The ids of deletion entries ({"id": n, ...}), for "was this id deleted" in constant time.
class DeletedIds {
public:
    explicit DeletedIds(const qorkit::Dynamic& entries);
    bool contains(double id) const { return _ids.count(id) != 0; }

private:
    std::unordered_set<double> _ids;
};

}  // namespace kqcore::net
