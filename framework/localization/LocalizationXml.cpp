/*
 * Keeps the entries in a vector, which fixes their order, and a hash index from key to vector
 * position. The two must grow together: parsing and Add append to both, Replace edits in place,
 * and nothing here removes or reorders entries, so stored positions stay valid.
 * GenerateLocalizationXml walks the vector, so the written order is the order of reading and
 * adding.
 */
#include "framework/localization/LocalizationXml.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Corvane::Framework::Runtime::Localization {

void LocalizationXml::ParseLocalizationXml(const std::string& xml) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed =
        doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw std::runtime_error(std::string("not well-formed XML: ") + parsed.description() + " at offset " +
                                 std::to_string(parsed.offset));
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "Dictionaries")
        throw std::runtime_error("the root element is not Dictionaries");
    const std::string_view language = LanguageName(m_DictionaryLanguage);
    std::vector<std::pair<std::string, Value>> read;
    // Keys read in this call are not in m_Index yet, so they are tracked here to catch a duplicate
    // within the same text.
    std::unordered_map<std::string, std::size_t> index;
    int dictionaryIndex = 0;
    for (pugi::xml_node dictionary : root.children()) {
        if (dictionary.type() != pugi::node_element || std::string_view(dictionary.name()) != "Dictionary")
            continue;
        // Counts from 1 over Dictionary elements of other languages too, so the number in an error
        // matches the element's place in the text.
        ++dictionaryIndex;
        pugi::xml_attribute lang = dictionary.attribute("Language");
        if (!lang)
            throw std::runtime_error("Dictionary " + std::to_string(dictionaryIndex) +
                                     " has no Language attribute");
        // Strings of another language are passed over unchecked; one without a Key raises no error
        // there.
        if (std::string_view(lang.value()) != language) continue;
        int stringIndex = 0;
        for (pugi::xml_node entry : dictionary.children()) {
            if (entry.type() != pugi::node_element || std::string_view(entry.name()) != "String") continue;
            ++stringIndex;
            pugi::xml_attribute key = entry.attribute("Key");
            pugi::xml_attribute value = entry.attribute("Value");
            if (!key || !value)
                throw std::runtime_error("String " + std::to_string(stringIndex) + " of Dictionary " +
                                         std::to_string(dictionaryIndex) + " has no " +
                                         (key ? "Value" : "Key") + " attribute");
            // Later duplicates are ignored, as in the running dictionary.
            if (index.count(key.value()) || m_Index.count(key.value())) continue;
            index.emplace(key.value(), read.size());
            read.emplace_back(key.value(), Value(value.value(), Status::NewAdd));
        }
    }
    // Nothing of a faulty text is taken in; the entries join only once all of it has been read.
    for (auto& [key, value] : read) {
        // The size before the push is the slot the pair is about to get: with 3 entries stored,
        // the new key maps to 3. The key is copied here before the next line moves it.
        m_Index.emplace(key, m_KeyValue.size());
        m_KeyValue.emplace_back(std::move(key), std::move(value));
    }
}

// The pointer leads into m_KeyValue, so a later Add or parse that grows the vector can leave it
// dangling. The same holds for the pointer Add returns.
LocalizationXml::Value* LocalizationXml::Find(const std::string& key) {
    auto it = m_Index.find(key);
    return it == m_Index.end() ? nullptr : &m_KeyValue[it->second].second;
}

// On a miss, value keeps what it held, whereas TryGetString clears its text.
bool LocalizationXml::TryGetValue(const std::string& key, Value& value) const {
    auto it = m_Index.find(key);
    if (it == m_Index.end()) return false;
    value = m_KeyValue[it->second].second;
    return true;
}

bool LocalizationXml::TryGetString(const std::string& key, std::string& text) const {
    auto it = m_Index.find(key);
    if (it == m_Index.end()) {
        text.clear();
        return false;
    }
    text = m_KeyValue[it->second].second.Content;
    return true;
}

LocalizationXml::Value* LocalizationXml::Add(const std::string& key, const std::string& value) {
    if (m_Index.count(key)) return nullptr;
    m_Index.emplace(key, m_KeyValue.size());
    m_KeyValue.emplace_back(key, Value(value, Status::NewAdd));
    return &m_KeyValue.back().second;
}

void LocalizationXml::Append(const std::vector<std::pair<std::string, std::string>>& dictionary) {
    // Add makes a key present at once, so of two pairs in the list with the same key the first
    // wins.
    for (auto& [key, value] : dictionary)
        if (!ContainsKey(key)) Add(key, value);
}

// An unknown key is ignored. Status turns to Modify only when the text differs, so writing the
// same text again leaves a NewAdd entry as it was.
void LocalizationXml::Replace(const std::string& key, const std::string& value) {
    Value* entry = Find(key);
    if (!entry) return;
    if (entry->Content != value) entry->Status = Status::Modify;
    entry->Content = value;
}

void LocalizationXml::Append(const std::string& key, const std::string& value) {
    if (ContainsKey(key))
        Replace(key, value);
    else
        Add(key, value);
}

std::string LocalizationXml::GenerateLocalizationXml() const {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    // Entries read from several Dictionary elements are written under a single one, without Status
    // or TextCorrection.
    pugi::xml_node dictionary = doc.append_child("Dictionaries").append_child("Dictionary");
    dictionary.append_attribute("Language") = std::string(LanguageName(m_DictionaryLanguage)).c_str();
    for (auto& [key, value] : m_KeyValue) {
        pugi::xml_node entry = dictionary.append_child("String");
        entry.append_attribute("Key") = key.c_str();
        entry.append_attribute("Value") = value.Content.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace Corvane::Framework::Runtime::Localization
