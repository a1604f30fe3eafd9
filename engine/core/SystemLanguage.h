// The languages a device can report, for localized text.
#pragma once

namespace Velmora::Engine {

enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  ChineseSimplified,
  ChineseTraditional,
  German,
  French,
  Korean,
  Russian,
  Spanish,
  Portuguese,
  Italian,
  Dutch,
  Polish,
  Turkish,
  Arabic,
  Thai,
  Vietnamese,
  Indonesian,
};

}  // namespace Velmora::Engine
