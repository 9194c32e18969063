/*
 * Downloads a spreadsheet tab as CSV, turns CSV text into rows keyed by the header's names, and
 * starts the load of each registered target. There are two ways of parsing. Read and
 * ReadStringData share one reader that splits lines first, so quotes protect commas but not line
 * breaks. Read2Col first swaps the commas and line breaks inside quotes for markers and restores
 * them after splitting, so a cell may span lines.
 */
#include "config/sheet_import.h"

#include <curl/curl.h>

#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/core/error.h"

namespace emberwall {
namespace {

// Lines split at CR LF, LF CR, LF or CR.
std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      // A break of two different characters is taken as one: "a\r\nb" gives two lines, while
      // "a\n\nb" gives three with an empty one between.
      char other = c == '\r' ? '\n' : '\r';
      if (i + 1 < text.size() && text[i + 1] == other) ++i;
    } else {
      line += c;
    }
  }
  // The last line is added even when empty, so empty text gives one empty line and a final break
  // adds one more.
  lines.push_back(std::move(line));
  return lines;
}

// Split at every comma outside double quotes.
std::vector<std::string> SplitOutsideQuotes(const std::string& line) {
  std::vector<std::string> values;
  std::string value;
  bool quoted = false;
  for (char c : line) {
    // The quotes stay in the value for the caller to strip. A doubled quote flips the state twice
    // and so changes nothing, while an unclosed one joins the rest of the line into one value.
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      values.push_back(std::move(value));
      value.clear();
    } else {
      value += c;
    }
  }
  values.push_back(std::move(value));
  return values;
}

// Ignores quotes, which suits Read2Col, where quoted commas are already markers. "a,,b" gives
// three values, the middle one empty.
std::vector<std::string> SplitAll(const std::string& line) {
  std::vector<std::string> values;
  std::size_t start = 0;
  for (std::size_t comma; (comma = line.find(',', start)) != std::string::npos; start = comma + 1) {
    values.push_back(line.substr(start, comma - start));
  }
  values.push_back(line.substr(start));
  return values;
}

std::string Without(std::string text, char gone) {
  std::erase(text, gone);
  return text;
}

// Strips whole runs of quotes at both ends and leaves inner ones; text made only of quotes becomes
// empty.
std::string TrimQuotes(const std::string& text) {
  std::size_t first = text.find_first_not_of('"');
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of('"');
  return text.substr(first, last - first + 1);
}

std::string Trim(const std::string& text) {
  const char* space = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool AnyValue(const std::vector<std::string>& values) {
  for (const auto& value : values) {
    if (!value.empty()) return true;
  }
  return false;
}

// Tries int, then float, then keeps the text, and a number counts only when it uses up the whole
// cell. "12" becomes an int, "1.5" a float and "12a" stays text; "3000000000" is too large for an
// int and becomes a float. A leading space or plus sign also leaves the cell as text.
CsvValue Parsed(const std::string& text) {
  int whole = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), whole);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return whole;
  float number = 0;
  auto [fend, ferror] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (!text.empty() && ferror == std::errc() && fend == text.data() + text.size()) return number;
  return text;
}

// `make` turns a cleaned cell into the row's value type, which lets the typed and the text reader
// share this code. Text with a header alone gives no rows.
template <typename Row, typename Make>
std::vector<Row> ReadPlain(std::string_view text, Make make) {
  std::vector<Row> rows;
  std::vector<std::string> lines = SplitLines(text);
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header = SplitOutsideQuotes(lines[0]);
  for (std::string& name : header) name = Without(name, '"');
  for (std::size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string> values = SplitOutsideQuotes(lines[l]);
    // Tested on the raw values, so a line of bare commas is dropped, while a cell holding only a
    // space or a pair of quotes keeps its row.
    if (!AnyValue(values)) continue;
    Row row;
    // Stops at the shorter of the two: values beyond the header are dropped, and a short line
    // leaves its missing columns out of the row.
    for (std::size_t j = 0; j < header.size() && j < values.size(); ++j) {
      // Quotes and backslashes go before `make` runs, so a quoted "12" can still be read as a
      // number.
      row[header[j]] = make(Without(TrimQuotes(values[j]), '\\'));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// Moves past the inserted text, so a replacement that contains `from` is not replaced again
// without end. `from` must not be empty, as it would then match at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
}

// libcurl may call this many times for one body, with data that has no closing zero. Returning any
// count other than the one received makes it abort the transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

}  // namespace

// Targets marked missing are passed over silently; one that is present but has no loader is
// logged, and the others still load.
void SheetDataLoadManager::LoadAllDataAsync() const {
  for (const Target& target : loadTargets) {
    if (target.missing) continue;
    if (target.loadable) {
      target.loadable->LoadDataFromSheetAsync();
    } else {
      ember::LogWarning(target.name + " does not implement ISheetLoadable.");
    }
  }
}

std::vector<CsvRow> CSVReader::Read(std::string_view text) {
  return ReadPlain<CsvRow>(text, [](const std::string& value) { return Parsed(value); });
}

// Cells stay text, so "007" keeps its zeros where Read would give the int 7.
std::vector<CsvTextRow> CSVReader::ReadStringData(std::string_view text) {
  return ReadPlain<CsvTextRow>(text, [](const std::string& value) { return value; });
}

std::vector<CsvTextRow> CSVReader::Read2Col(std::string_view source) {
  std::string text(source);
  // Done first, so that a line break inside quotes becomes one marker with no stray carriage
  // return.
  ReplaceAll(text, "\r\n", "\n");
  // Doubled quotes must be hidden before the scan below, which takes the next quote as the closing
  // one. The cell "say ""hi"", ok" ends as say "hi", ok once the markers are restored.
  ReplaceAll(text, "\"\"", "[_quote_]");
  // Each quoted run loses its quotes and keeps its commas and line breaks as markers.
  std::string marked;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The search starts two places on, so a quoted run holds at least one character. A quote
    // without a partner is copied as it stands.
    std::size_t close = text[i] == '"' ? text.find('"', i + 2) : std::string::npos;
    if (close == std::string::npos) {
      marked += text[i];
      continue;
    }
    std::string inside = text.substr(i + 1, close - i - 1);
    ReplaceAll(inside, ",", "[_comma_]");
    ReplaceAll(inside, "\n", "[_newline_]");
    marked += inside;
    // The loop's own step then moves past the closing quote.
    i = close;
  }
  std::vector<CsvTextRow> rows;
  // The breaks still present are row ends, since those inside quoted runs are markers by now.
  std::vector<std::string> lines = SplitLines(marked);
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header = SplitAll(lines[0]);
  for (std::string& name : header) name = Without(name, '"');
  for (std::size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string> values = SplitAll(lines[l]);
    for (std::string& value : values) {
      // Trimmed before the markers are restored, so a quoted line break at a cell's edge survives.
      // The markers are restored after the split, or their commas would cut the cell.
      value = Trim(value);
      ReplaceAll(value, "[_quote_]", "\"");
      ReplaceAll(value, "[_comma_]", ",");
      ReplaceAll(value, "[_newline_]", "\n");
    }
    if (!AnyValue(values)) continue;
    CsvTextRow row;
    for (std::size_t j = 0; j < header.size() && j < values.size(); ++j) row[header[j]] = values[j];
    rows.push_back(std::move(row));
  }
  return rows;
}

// Percent-encodes the trimmed tab name byte by byte, so " Wave 1 " becomes "Wave%201" and a UTF-8
// letter becomes one code per byte. `link_sheet` is put in as given, directly before a slash.
std::string ImportSheet::CsvAddress(std::string_view link_sheet, std::string_view tab_name) {
  std::string name = Trim(std::string(tab_name));
  std::string escaped;
  // Unsigned, so a byte above 127 prints as two hex digits; a negative char would widen to eight
  // and be cut off by the four-byte buffer.
  for (unsigned char c : name) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      escaped += static_cast<char>(c);
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "%%%02X", c);
      escaped += code;
    }
  }
  return std::string(link_sheet) + "/gviz/tq?tqx=out:csv&sheet=" + escaped + "&headers=1";
}

// Blocks the calling thread until the transfer ends. A failure gives nullopt and a line on stderr,
// while an empty answer gives an empty string, so the two can be told apart. The unique_ptr frees
// the handle on each return path.
std::optional<std::string> ImportSheet::GetCsv(std::string_view link_sheet, std::string_view tab_name) {
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    std::fprintf(stderr, "Request error: no web client\n");
    return std::nullopt;
  }
  std::string address = CsvAddress(link_sheet, tab_name);
  std::string body;
  curl_easy_setopt(curl.get(), CURLOPT_URL, address.c_str());
  // Only the web's own schemes: the address comes from a table.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  // Redirects may lead only to https, even when the first address was http.
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // Makes a status of 400 or above a failure, so that an error page is not returned as CSV.
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
  CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) {
    std::fprintf(stderr, "Request error: %s\n", curl_easy_strerror(result));
    return std::nullopt;
  }
  return body;
}

}  // namespace emberwall
