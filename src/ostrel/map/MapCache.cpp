/*
 * Keeps prepared maps by path and reads those it lacks. A file's text goes through the JSON or TMX
 * reader, then prepareMap, then the check if one is set, and the record is stored only after all
 * of them succeed. readAhead_ marks the records that readAhead stored; a reading by load or
 * preload removes the mark, and dropReadAhead forgets what is still marked. Records are shared, so
 * one that is dropped or replaced lives on with whoever holds it.
 */
#include "ostrel/map/MapCache.h"

#include "ostrel/map/JsonMap.h"
#include "ostrel/map/MapFile.h"
#include "ostrel/map/Preparation.h"
#include "ostrel/map/TmxMap.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/time/Stopwatch.h"

namespace dz::ostrel {

// `folder` and `decodesFlips` count only when the file is read; a cached record comes back as it
// was prepared.
std::shared_ptr<MapRecord> MapCache::load(const MapPath& path, Folder folder, bool decodesFlips, bool isAfresh) {
    std::shared_ptr<MapRecord> record = isAfresh ? nullptr : find(path.text);
    if (!record) {
        // This may throw, so it comes before any change to the cache: a failed fresh reading
        // leaves the earlier record in place.
        record = read(path, folder, decodesFlips);
        records_[path.text] = record;
        // The record now comes from a proper load, so dropReadAhead must no longer remove it.
        readAhead_.erase(path.text);
    }
    if (path.isJson) log_.print("{} loaded", path.text);
    return record;
}

std::shared_ptr<MapRecord> MapCache::preload(const MapPath& path, Folder folder, bool decodesFlips) {
    // Started before the lookup, so that the time logged covers a cached map as well as one read
    // from its file.
    const Stopwatch stopwatch;
    if (std::shared_ptr<MapRecord> record = find(path.text)) {
        if (path.isJson)
            log_.print("{} already in storage", path.text);
        else
            log_.print("{} already in storage. Load Time: {:.0f}", path.text, stopwatch.elapsed());
        return record;
    }
    std::shared_ptr<MapRecord> record = read(path, folder, decodesFlips);
    records_[path.text] = record;
    readAhead_.erase(path.text);
    log_.print("{} preloaded{}", path.text, path.isJson ? "" : ".");
    log_.print("Map Load Time: {:.0f}", stopwatch.elapsed());
    return record;
}

std::shared_ptr<MapRecord> MapCache::find(std::string_view path) const {
    const auto found = records_.find(path);
    return found == records_.end() ? nullptr : found->second;
}

// The mark goes with the record, so that readAhead_ names only paths that records_ holds.
void MapCache::drop(std::string_view path) {
    records_.erase(std::string(path));
    readAhead_.erase(std::string(path));
}

std::vector<std::string> MapCache::paths() const {
    std::vector<std::string> all;
    for (const auto& entry : records_)
        all.push_back(entry.first);
    return all;
}

std::shared_ptr<MapRecord> MapCache::read(const MapPath& path, Folder folder, bool decodesFlips) const {
    const std::optional<std::string> text = files_.readIfPresent(folder, path.text, kLargestMapBytes);
    if (!text) {
        log_.print("ERROR: Map Not Found");
        throw Failure(fmt::format("{}: there is no such map", path.text));
    }
    return prepare(path, *text, decodesFlips);
}

// A missing file is null here, where read throws. A file that is present but faulty still throws,
// through prepare. A record found in the cache gets no mark, so one that load put there outlasts
// dropReadAhead.
std::shared_ptr<MapRecord> MapCache::readAhead(const MapPath& path, Folder folder, bool decodesFlips) {
    if (std::shared_ptr<MapRecord> record = find(path.text)) return record;
    const std::optional<std::string> text = files_.readIfPresent(folder, path.text, kLargestMapBytes);
    if (!text) return nullptr;
    std::shared_ptr<MapRecord> record = prepare(path, *text, decodesFlips);
    records_[path.text] = record;
    readAhead_.insert(path.text);
    return record;
}

void MapCache::dropReadAhead() {
    for (const std::string& path : readAhead_)
        records_.erase(path);
    readAhead_.clear();
}

std::shared_ptr<MapRecord> MapCache::prepare(const MapPath& path, std::string_view text, bool decodesFlips) const {
    try {
        const std::string home = folderOf(path.text);
        MapFile file = path.isJson ? readJsonMap(text, home) : readTmxMap(text, home, files_);
        // The check sees the prepared map and may change it, as it gets the record itself before
        // anyone else holds it.
        auto record = std::make_shared<MapRecord>(prepareMap(std::move(file), decodesFlips));
        if (check_) check_(*record);
        return record;
    } catch (const Failure& failure) {
        log_.print("{}", failure.what());
        // The path is put in front for the caller, as in "a.json: it is not a JSON object".
        // Exceptions other than a Failure pass through unchanged.
        throw Failure(fmt::format("{}: {}", path.text, failure.what()));
    }
}

} // namespace dz::ostrel
