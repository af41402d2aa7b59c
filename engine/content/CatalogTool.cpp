/*
 * Rebuilds and checks a content folder's catalog. A build takes its entries from the merged
 * fragment lists when the fragment folder exists and from the catalog file otherwise, then hashes
 * and measures the listed files and writes the result back as JSON. A verify loads the written
 * catalog and compares it with the files and, where fragments exist, with their merged lists. Both
 * note the size of the caller's error vector on entry, so messages that were already in it neither
 * fail the run nor get logged again.
 */
#include "engine/content/CatalogTool.h"

#include <cstdint>
#include <map>

#include "engine/content/Catalog.h"
#include "engine/core/Log.h"
#include "engine/io/File.h"
#include "engine/io/Md5.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

void Report(std::vector<std::string>& errors, std::size_t from) {
    for (std::size_t i = from; i < errors.size(); ++i) Log::Error(errors[i]);
}

// The index counts from zero: the fourth entry of c/catalog.json reads "c/catalog.json:
// assets[3]". Callers append the field name.
std::string Place(const std::string& catalogPath, std::size_t index) {
    return catalogPath + ": assets[" + std::to_string(index) + "]";
}

}  // namespace

// Merges the lists into one vector, or returns nothing when a list fails to load or a key is used
// twice. It goes through the remaining lists after a failure so one run shows all their errors,
// and it leaves the logging to its callers.
std::optional<std::vector<CatalogEntry>> CatalogTool::LoadFragments(const std::string& contentDir,
                                                                    std::vector<std::string>& errors) {
    std::string dir = Paths::Join(contentDir, kFragmentFolder);
    auto files = File::ListFiles(dir);
    std::vector<CatalogEntry> entries;
    bool ok = true;
    // Each list checks its own names; two lists must not share one either, or one asset would hide the other.
    std::map<std::string, std::string> addresses, guids;
    // emplace keeps the first owner of a key, so a third use is also reported against the first
    // place, not the second.
    auto claim = [&](std::map<std::string, std::string>& seen, const std::string& key,
                     const std::string& place, const char* field) {
        // Assets without a GUID all carry an empty one, which must not count as a duplicate.
        if (key.empty()) return;
        if (auto [it, fresh] = seen.emplace(key, place); !fresh) {
            errors.push_back(place + "." + field + ": \"" + key + "\" already used by " + it->second);
            ok = false;
        }
    };
    for (const auto& name : files) {
        // The length is tested first because size() - 5 is unsigned and would wrap around for a
        // shorter name, making substr throw.
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json") continue;
        const std::string file = Paths::Join(dir, name);
        auto part = Catalog::Load(file, errors);
        if (!part) {
            ok = false;
            continue;
        }
        for (std::size_t i = 0; i < part->entries().size(); ++i) {
            const CatalogEntry& e = part->entries()[i];
            const std::string place = Place(file, i);
            claim(addresses, e.address, place, "address");
            claim(guids, e.guid, place, "guid");
        }
        // Order is kept, list by list and entry by entry, because VerifyCatalog compares the
        // merged result with the catalog in sequence.
        entries.insert(entries.end(), part->entries().begin(), part->entries().end());
    }
    if (!ok) return std::nullopt;
    return entries;
}

bool CatalogTool::BuildCatalog(const std::string& contentDir, std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    std::string path = Paths::Join(contentDir, kCatalogFile);
    std::optional<Catalog> catalog;
    if (File::Exists(Paths::Join(contentDir, kFragmentFolder))) {
        // Each feature keeps its own list; the shipped catalog is their union.
        auto fragments = LoadFragments(contentDir, errors);
        // The existing catalog file is not read on this path, so its name is not carried over.
        if (fragments) catalog = Catalog(Catalog::kDefaultName, std::move(*fragments));
    } else {
        catalog = Catalog::Load(path, errors);
    }
    if (!catalog || errors.size() != before) {
        Report(errors, before);
        return false;
    }
    std::vector<CatalogEntry> entries = catalog->entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<uint8_t> bytes;
        std::string file = Paths::Join(contentDir, entries[i].file);
        if (!File::Exists(file) || !File::ReadAll(file, bytes)) {
            errors.push_back(Place(path, i) + ".file: \"" + entries[i].file + "\" cannot be read");
            // The loop goes on to find further unreadable files; the size check after it keeps the
            // incomplete result from being written.
            continue;
        }
        entries[i].hash = Md5::Hex(bytes);
        entries[i].size = static_cast<int64_t>(bytes.size());
    }
    if (errors.size() != before) {
        Report(errors, before);
        return false;
    }
    Catalog rebuilt(catalog->name(), std::move(entries));
    if (!File::WriteTextAtomic(path, rebuilt.ToJson())) {
        errors.push_back(path + ": cannot be written");
        Report(errors, before);
        return false;
    }
    return true;
}

bool CatalogTool::VerifyCatalog(const std::string& contentDir, std::vector<std::string>& errors) {
    std::size_t before = errors.size();
    std::string path = Paths::Join(contentDir, kCatalogFile);
    auto catalog = Catalog::Load(path, errors);
    if (catalog) {
        const auto& entries = catalog->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const CatalogEntry& e = entries[i];
            std::vector<uint8_t> bytes;
            std::string file = Paths::Join(contentDir, e.file);
            if (!File::Exists(file)) {
                errors.push_back(Place(path, i) + ".file: \"" + e.file + "\" is missing");
                continue;
            }
            if (!File::ReadAll(file, bytes)) {
                errors.push_back(Place(path, i) + ".file: \"" + e.file + "\" cannot be read");
                continue;
            }
            std::string actual = Md5::Hex(bytes);
            if (actual != e.hash)
                errors.push_back(Place(path, i) + ".hash: \"" + e.file + "\" has " + actual +
                                 ", the catalog says " + e.hash);
            // A negative size means the catalog gives none, so only the hash is checked.
            if (e.size >= 0 && e.size != static_cast<int64_t>(bytes.size()))
                errors.push_back(Place(path, i) + ".size: \"" + e.file + "\" has " +
                                 std::to_string(bytes.size()) + " bytes, the catalog says " +
                                 std::to_string(e.size));
        }
        if (File::Exists(Paths::Join(contentDir, kFragmentFolder))) {
            // A catalog not rebuilt after a list changed would ship stale addresses.
            auto fragments = LoadFragments(contentDir, errors);
            if (fragments) {
                std::vector<std::string> want, have;
                // Hash and size are left out because a build overwrites both, so the lists may
                // differ from the catalog there.
                for (auto& f : *fragments) want.push_back(f.address + " " + f.file + " " + f.type);
                for (auto& e : entries) have.push_back(e.address + " " + e.file + " " + e.type);
                // Comparing vectors makes order count: the same entries in another sequence also
                // ask for a rebuild.
                if (want != have)
                    errors.push_back(path + ": does not match " + kFragmentFolder +
                                     "/; rebuild it with halvoran-content --build-catalog");
            }
        }
    }
    Report(errors, before);
    return errors.size() == before;
}

}  // namespace engine
