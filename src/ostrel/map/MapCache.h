#pragma once

#include "ostrel/map/MapPath.h"

#include <map>
#include <memory>
#include <vector>

namespace dz {
class Files;
class Log;
enum class Folder;
} // namespace dz

namespace dz::ostrel {

struct MapRecord;

// The prepared maps of one instance, by path. A file that is missing or faulty is a Failure that names it, and leaves
// the cache as it was.
class MapCache {
public:
    MapCache(const Files& files, const Log& log) : files_(files), log_(log) {}

    // The cached record; the file's when there is none or `isAfresh` is set.
    std::shared_ptr<MapRecord> load(const MapPath& path, Folder folder, bool decodesFlips, bool isAfresh);
    // The same, with a preload's messages.
    std::shared_ptr<MapRecord> preload(const MapPath& path, Folder folder, bool decodesFlips);

    std::shared_ptr<MapRecord> find(std::string_view path) const;
    void drop(std::string_view path);
    std::vector<std::string> paths() const;

private:
    std::shared_ptr<MapRecord> read(const MapPath& path, Folder folder, bool decodesFlips) const;

    const Files& files_;
    const Log& log_;
    std::map<std::string, std::shared_ptr<MapRecord>, std::less<>> records_;
};

} // namespace dz::ostrel
