#pragma once
// One dictionary document in memory: the texts of one language by key, in the
// order they were read or added, with the reader and writer of the dictionary
// XML. The game reads with it; authoring tools also edit and write.
//
//   <Dictionaries><Dictionary Language="ChineseSimplified">
//     <String Key="[Unit.0123...]" Value="text"/>
//   </Dictionary></Dictionaries>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/localization/Language.h"

namespace Corvane::Framework::Runtime::Localization {

class LocalizationXml {
public:
    enum class Status { None = 0, NewAdd = 1, Modify = 2 };

    struct Value {
        Value() = default;
        Value(std::string content, LocalizationXml::Status status)
            : Content(std::move(content)), Status(status) {}
        std::string Content;
        LocalizationXml::Status Status = LocalizationXml::Status::None;
        // A proof-reader's note; kept in memory only.
        std::string TextCorrection;
        std::string Comment() const {
            return TextCorrection.empty() ? std::string() : "校准：" + TextCorrection;
        }
    };

    explicit LocalizationXml(Language dictionaryLanguage) : m_DictionaryLanguage(dictionaryLanguage) {}

    Language DictionaryLanguage() const { return m_DictionaryLanguage; }
    const std::vector<std::pair<std::string, Value>>& KeyValue() const { return m_KeyValue; }

    // Reads the Dictionary elements of this document's language; a key met again keeps its first text.
    // Throws std::runtime_error naming the fault for text that breaks the format.
    void ParseLocalizationXml(const std::string& xml);

    bool ContainsKey(const std::string& key) const { return m_Index.count(key) > 0; }
    bool TryGetValue(const std::string& key, Value& value) const;
    bool TryGetString(const std::string& key, std::string& text) const;
    // Null (and nothing changed) for a key already present.
    Value* Add(const std::string& key, const std::string& value);
    // Adds every pair whose key is not yet present, in the list's order.
    void Append(const std::vector<std::pair<std::string, std::string>>& dictionary);
    void Replace(const std::string& key, const std::string& value);
    void Append(const std::string& key, const std::string& value);

    // The whole document as UTF-8 XML text with its declaration.
    std::string GenerateLocalizationXml() const;

private:
    Value* Find(const std::string& key);

    Language m_DictionaryLanguage;
    std::vector<std::pair<std::string, Value>> m_KeyValue;
    std::unordered_map<std::string, std::size_t> m_Index;
};

}  // namespace Corvane::Framework::Runtime::Localization
