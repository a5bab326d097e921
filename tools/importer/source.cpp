/*
 * Gets a page's text from a folder of CSV files or from the web through libcurl. The constructor
 * settles which: it leaves the addresses empty for a folder and otherwise loads them from the
 * file. Read goes by that alone, so nothing is downloaded until a page is asked for.
 */
#include "importer/source.hpp"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/files.hpp"

namespace importer {
namespace {

constexpr long DownloadSeconds = 60;

// libcurl passes each chunk here as it arrives; returning a count other than the bytes given would
// abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* text) {
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

std::string Download(const std::string& address) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw std::runtime_error("libcurl did not start");

    std::string text;
    // Stays empty when libcurl has no detail to add; the error then uses the result code's general
    // text.
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 10L);
    // Without this, a 404 would count as success and its body would be returned as the page.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, DownloadSeconds);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &text);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        throw std::runtime_error(
            fmt::format("Cannot download {}: {}", address, *reason ? reason : curl_easy_strerror(result)));
    }
    return text;
}

}  // namespace

Source::Source(std::string path) : _path(std::move(path)) {
    if (std::filesystem::is_directory(_path)) return;
    std::istringstream lines(engine::ReadFile(_path));
    _addresses.assign(std::istream_iterator<std::string>(lines), {});
    // Refuses an empty file too, so empty addresses can only mean a folder.
    if (_addresses.size() != PageNames.size()) {
        throw std::runtime_error(
            fmt::format("{} must list the addresses of the pages {}", _path, fmt::join(PageNames, ", ")));
    }
}

std::string Source::Read(std::string_view page) const try {
    if (_addresses.empty()) return engine::ReadFile(fmt::format("{}/{}.csv", _path, page));
    // Names and addresses pair by position: SpellsDTO, third in PageNames, takes _addresses[2].
    return Download(_addresses.at(std::ranges::find(PageNames, page) - PageNames.begin()));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("Page {}: {}", page, error.what()));
}

}  // namespace importer
