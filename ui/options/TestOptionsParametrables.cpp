/*
 * Holds one sample value per kind of option and binds each to a named entry of the options tree. A
 * single static instance carries the running values, and every BindOptions call sets it beside a
 * freshly built instance that supplies the defaults. Plain values are bound in place, while the
 * enum and the typed set go through byte copies that are written back afterwards.
 */
#include "ui/options/TestOptionsParametrables.h"

#include "foundation/serialisation/InfoType.h"

namespace calvane {

namespace {

template <size_t N>
void Inclure(std::array<uint8_t, N>& ASet, int AMembre) {
  // Member n is bit n % 8 of byte n / 8: week 52 is bit 4 of byte 6, the last of the seven bytes
  // of MesSemaines. AMembre must lie between 0 and 8 * N - 1.
  ASet[static_cast<size_t>(AMembre / 8)] |= static_cast<uint8_t>(1U << (AMembre % 8));
}

}  // namespace

TypeTestOptionsParametrables::TypeTestOptionsParametrables() {
  for (int semaine = 1; semaine <= 52; ++semaine) Inclure(MesSemaines, semaine);
  // Gives the bytes 0x0E, 0x03, 0 and 0.
  for (int membre : {1, 2, 3, 8, 9}) Inclure(TonSetOfNonType, membre);
}

TypeTestOptionsParametrables& TestOptionsParametrables() {
  static TypeTestOptionsParametrables valeurs;
  return valeurs;
}

void TOptionsWrapperTest::BindOptions(TypeModeLiaison AMode) {
  TypeTestOptionsParametrables& v = TestOptionsParametrables();
  const TypeTestOptionsParametrables d;
  if (AMode == TypeModeLiaison::mlInitWrapper) {
    AddSubTree("MesOptions");
    AddSubTree("TesOptions");
  }
  Bind("NotreBool", v.NotreBool, d.NotreBool, "ce que fait ce booleen", AMode);
  Bind("NotreInt", v.NotreInt, d.NotreInt, "une valeur entière", AMode);
  Bind("MesOptions.MaChaine", v.MaChaine, d.MaChaine, "chaine pour test", AMode);
  auto ordinal = static_cast<uint8_t>(v.MonEnum);
  BindEnum("MesOptions.MonEnum", ordinal, static_cast<uint8_t>(d.MonEnum), "enum pour test", AMode,
           &TDescriptionType<TypeEnumPourTest>::Info());
  v.MonEnum = static_cast<TypeEnumPourTest>(ordinal);
  BindSet("MesOptions.MesSemaines", v.MesSemaines.data(), d.MesSemaines.data(),
          static_cast<int32_t>(v.MesSemaines.size()), "des semaines", AMode);
  Bind("MesOptions.UnCardinal", v.UnCardinal, d.UnCardinal, "un cardinal", AMode);
  Bind("MesOptions.UnInt64", v.UnInt64, d.UnInt64, "un Int64", AMode);
  Bind("MesOptions.UnExtended", v.UnExtended, d.UnExtended, "un Extended", AMode);
  std::array<uint8_t, TypeSetOfPourTest::kTaille> octets{};
  std::copy(v.TonSetOfType.Octets().begin(), v.TonSetOfType.Octets().end(), octets.begin());
  BindSet("TesOptions.TonSetOfType", octets.data(), d.TonSetOfType.Octets().data(),
          static_cast<int32_t>(octets.size()), "set of typé", AMode,
          &TDescriptionType<TypeSetOfPourTest>::Info());
  // The binding worked on the local bytes, so a value it changed reaches the running set only
  // through this copy back.
  v.TonSetOfType = TypeSetOfPourTest::DepuisOctets(octets);
  BindSet("TesOptions.TonSetOfNonType", v.TonSetOfNonType.data(), d.TonSetOfNonType.data(),
          static_cast<int32_t>(v.TonSetOfNonType.size()), "set of non typé", AMode);
  Bind("TesOptions.UneDate", v.UneDate, d.UneDate, "une date", AMode);
}

}  // namespace calvane
