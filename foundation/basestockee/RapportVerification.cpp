/*
 * Keeps a list of article numbers for one table and carries it through a formatter as Idents,
 * converted back to numbers by the table found on reading. Serialiser and Deserialiser must keep
 * the same order: base part, stored table's name, count, Idents.
 */
#include "foundation/basestockee/RapportVerification.h"

#include <algorithm>

#include "foundation/basestockee/RuzXiClientServeur.h"

namespace calvane {

void TRapportVerificationListeNumeros::Actualiser() {
  if (!FXi) {
    FNumeros.clear();
    return;
  }
  std::erase_if(FNumeros, [this](uint32_t ANumero) { return !FXi->ArticleExiste(ANumero); });
  // unique drops only neighbouring repeats, so the sort must come first. Numbers 7, 3, 7, 9 with
  // article 9 gone become 3, 7.
  std::sort(FNumeros.begin(), FNumeros.end());
  FNumeros.erase(std::unique(FNumeros.begin(), FNumeros.end()), FNumeros.end());
}

void TRapportVerificationListeNumeros::Serialiser(IFormatter& AFormateur,
                                                  const TCustomFormatSerialisation& AFormat) {
  TRapportVerification::Serialiser(AFormateur, AFormat);
  // Run before the count is written, so that the count matches the Idents that follow. Without a
  // table it empties the list, and the loop below never uses the null FXi.
  Actualiser();
  std::string nom;
  if (FXi)
    if (TRef<IPersistanceXi> delegue = FXi->GetDelegueModifications()) delegue->GetNom(nom);
  AFormateur.EcrireString(nom);
  AFormateur.EcrireLongInt(static_cast<int32_t>(FNumeros.size()));
  for (uint32_t numero : FNumeros) AFormateur.EcrireLongWord(FXi->IdentDeNumeroOuErreur(numero));
}

void TRapportVerificationListeNumeros::Deserialiser(IFormatter& AFormateur,
                                                    const TCustomFormatSerialisation& AFormat) {
  TRapportVerification::Deserialiser(AFormateur, AFormat);
  std::string nom;
  AFormateur.LireString(nom);
  auto* table = dynamic_cast<TRuzXiClientServeur_*>(&RuzDonneeExigee(AFormateur, nom));
  if (!table || !table->GetXi()) throw EReadError("Table stockée attendue : " + nom);
  FXi = table->GetXi();
  int32_t nombre = 0;
  AFormateur.LireLongInt(nombre);
  TStream* flux = AFormateur.GetFlux();
  // Each Ident takes 4 bytes: with 10 bytes left, a count of 3 is refused. The test comes before
  // reserve, so a corrupt count can't ask for a huge allocation.
  if (nombre < 0 || (flux && nombre > flux->Restant() / 4))
    throw EReadError("Nombre de numéros invalide");
  FNumeros.clear();
  FNumeros.reserve(static_cast<size_t>(nombre));
  for (int32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    AFormateur.LireLongWord(ident);
    FNumeros.push_back(FXi->NumeroDIdentOuErreur(ident));
  }
}

void EnregistrerRapportVerification() {
  TObjetSerialisable::DeclarerMetaInfo<TRapportVerificationListeNumeros>();
}

}  // namespace calvane
