#include "transport/services/SerialisateurNumeroArticle.h"

#include <cstring>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "transport/services/TableDeLAppel.h"

namespace calvane {

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TRuzXiClientServeur_& ATable)
    : FTable(ATable.GetXi()), FNomTable(ATable.TCustomRuzDonnee::GetNom()) {}

int32_t TSerialisateurNumeroArticle::EcrireValeur(const void* AValeur, IFormatter& AFormateur,
                                                  bool) {
  uint32_t numero = 0;
  std::memcpy(&numero, AValeur, sizeof numero);
  return AFormateur.EcrireCardinal(
      numero == 0 ? 0 : TableDeLAppel(FTable, AFormateur, FNomTable).IdentDeNumeroOuErreur(numero));
}

int32_t TSerialisateurNumeroArticle::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  uint32_t ident = 0;
  const int32_t lus = AFormateur.LireCardinal(ident);
  const uint32_t numero =
      ident == 0 ? 0 : TableDeLAppel(FTable, AFormateur, FNomTable).NumeroDIdentOuErreur(ident);
  std::memcpy(AValeur, &numero, sizeof numero);
  return lus;
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter& AFormateur,
                                             const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreCardinal::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FNomTable);
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter& AFormateur,
                                               const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreCardinal::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FNomTable);
  FTable = nullptr;
  if (TRuzXiClientServeur_* table = RuzTableDuContexte(AFormateur, FNomTable))
    FTable = table->GetXi();
}

void TSerialisateurNumeroArticle::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametreCardinal::SerialiserPourTrace(AFormateur);
  EcrireTraceTexte(AFormateur, "NomTable", FNomTable);
}

bool DeclarerSerialisateurNumeroArticle(IInfoServiceInvocable& ADescription,
                                        std::string_view AMethode, std::string_view AParametre,
                                        TRuzXiClientServeur_& ATable) {
  TInfoMethodeServiceInvocable* methode = ADescription.GetInfoMethodeDeNom(AMethode);
  return methode &&
         methode->SetSerialisateurParametre(AParametre, Creer<TSerialisateurNumeroArticle>(ATable));
}

void EnregistrerSerialisateursNumeroArticle() {
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurParametreCardinal>();
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurNumeroArticle>();
}

}  // namespace calvane
