/*
 * Fills the record from a flat JSON object by walking its declared fields and choosing a Load
 * overload by each field's type. Fields that the object does not name are left alone, so partial
 * loads can follow one another.
 */
#include "backend/player/backend_player_data.h"

namespace rummy {
namespace {

using json::Node;

void Load(const Node& value, QString& field) {
  field = value.ToText();
}

void Load(const Node& value, bool& field) {
  field = value == "True" || value == true;
}

template <class Number>
requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
void Load(const Node& value, Number& field) {
  bool spelled = false;
  const double number = value.ToText().toDouble(&spelled);
  Number loaded{};
  // The text 12.7 becomes 12 in a whole-number field, while nan, inf or a number that json::Read
  // refuses leaves the field as it was.
  if (spelled && std::isfinite(number) &&
      json::Read(std::floating_point<Number> ? number : std::trunc(number), loaded)) {
    field = loaded;
  }
}

// The backend keeps a list as the text of its wrapper; the record's own JSON has the list itself.
template <class Model>
void Load(const Node& value, std::vector<Model>& field) {
  const Node list =
      value.IsText() ? Node(Node::Parse(value.Text()).value_or(Node())["Data"]) : value;
  // A list that fails to convert leaves the old one in place.
  if (auto loaded = json::FromNode<std::vector<Model>>(list)) field = std::move(*loaded);
}

}  // namespace

void BackendPlayerData::LoadFromJson(const Node& jsonData) {
  json::ForEachField(*this, [&](std::string_view name, auto& field) {
    if (const Node* value = jsonData.Find(std::string(name))) Load(*value, field);
  });
}

QDateTime BackendPlayerData::GetCreatedDate() const {
  return QDateTime::fromString(CreatedDate, Qt::ISODateWithMs).toUTC();
}

}  // namespace rummy
