#pragma once

#include "model/GameData.h"

#include <string>
#include <string_view>

namespace dz {

struct ChecksumTokens;

// What the checksum is the digest of: abilities, upgrades, hearts, parts and which levels are completed.
std::string checksumText(const GameData& record, const ChecksumTokens& tokens);
std::string generateChecksum(const GameData& record, const ChecksumTokens& tokens);

// The record as JSON, with a fresh checksum. A count beyond what the reader takes is written as the most it takes.
std::string encodeSave(const GameData& record, const ChecksumTokens& tokens);

// A text that is no JSON, lacks a field that the checksum covers or fails the checksum is a Failure that says which.
// Any other field that is missing, mistyped or out of range (a count below zero, say) takes its value from `defaults`.
GameData decodeSave(std::string_view text, const ChecksumTokens& tokens, const GameData& defaults = {});
// A Failure that names the file, the line and the key path for a value of a new game's record, as the template of
// the settings holds it, that is not of the form that the reader takes, and for a name that the reader does not know.
void checkSaveTemplate(std::string_view name, std::string text);

// The same without a look at the checksum.
GameData decodeUnsignedSave(std::string_view text);

// A new game's record as written by hand, checked as checkSaveTemplate does and given its checksum: what the build puts
// among the resources. `name` is the file's, for the Failure.
std::string signSaveTemplate(std::string_view name, std::string text, const ChecksumTokens& tokens);
// That template as the game was built with it, unsigned, for a new game where the one among the resources is refused.
std::string_view shippedSaveTemplateText();

} // namespace dz
