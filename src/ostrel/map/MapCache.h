#pragma once

#include "ostrel/map/MapPath.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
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
    // What the program holds each map that it reads to, beyond what any map needs; a Failure if it falls short.
    using Check = std::function<void(MapRecord& map)>;

    MapCache(const Files& files, const Log& log) : files_(files), log_(log) {}

    // From now on, each reading of a file is checked so, once it is prepared.
    void checkWith(Check check) { check_ = std::move(check); }

    // The cached record; the file's when there is none or `isAfresh` is set.
    std::shared_ptr<MapRecord> load(const MapPath& path, Folder folder, bool decodesFlips, bool isAfresh);
    // The same, with a preload's messages.
    std::shared_ptr<MapRecord> preload(const MapPath& path, Folder folder, bool decodesFlips);

    // The cached record, else the file's, read without a word to the log; null when there is no such file.
    std::shared_ptr<MapRecord> readAhead(const MapPath& path, Folder folder, bool decodesFlips);
    // Forgets every record that was read ahead, so that the next reading of its file reads it again.
    void dropReadAhead();

    std::shared_ptr<MapRecord> find(std::string_view path) const;
    void drop(std::string_view path);
    std::vector<std::string> paths() const;

private:
    std::shared_ptr<MapRecord> read(const MapPath& path, Folder folder, bool decodesFlips) const;
    std::shared_ptr<MapRecord> prepare(const MapPath& path, std::string_view text, bool decodesFlips) const;

    const Files& files_;
    const Log& log_;
    Check check_;
    std::map<std::string, std::shared_ptr<MapRecord>, std::less<>> records_;
    // The paths of the records that a read ahead put there.
    std::set<std::string, std::less<>> readAhead_;
};

} // namespace dz::ostrel
