#include "transport/services/SerialisateurArticle.h"

#include <new>

#include "foundation/basestockee/RuzXiClientServeur.h"
#include "platform/erreurs/Exception.h"
#include "transport/services/TableDeLAppel.h"

namespace calvane {

TConteneurArticle::TConteneurArticle(std::string ANom, const TDescriptionArticle& ADescription)
    : TConteneurParametre(std::move(ANom), nullptr),
      FDescription(ADescription),
      FArticle(
          ::operator new(ADescription.TailleArticle, std::align_val_t(ADescription.Alignement))) {
  FDescription.Construire(FArticle);
  FAdresseValeur = static_cast<char*>(FArticle) + FDescription.OffsetEnregistrement;
}

TConteneurArticle::~TConteneurArticle() {
  FDescription.Detruire(FArticle);
  ::operator delete(FArticle, std::align_val_t(FDescription.Alignement));
}

TSerialisateurArticle::TSerialisateurArticle(TRuzXiClientServeur_& ARuzTable)
    : TSerialisateurParametreRaw(
          ARuzTable.GetXi()
              ? static_cast<int32_t>(ARuzTable.GetXi()->Description().TailleEnregistrement)
              : 0),
      FTable(ARuzTable.GetXi()),
      FRuzTable(&ARuzTable),
      FNomRuzTable(ARuzTable.TCustomRuzDonnee::GetNom()) {}

TRuzXiClientServeur_& TSerialisateurArticle::RuzTableRequise() const {
  if (!FRuzTable || !FTable) throw Exception("Table inconnue : " + FNomRuzTable);
  return *FRuzTable;
}

std::unique_ptr<TConteneurParametre> TSerialisateurArticle::CreerConteneur(
    const std::string& ANom) {
  RuzTableRequise();
  return std::make_unique<TConteneurArticle>(ANom, FTable->Description());
}

void TSerialisateurArticle::CopierMemoire(const void* ASource, void* ADestination, bool) {
  RuzTableRequise();
  FTable->Description().Copier(ADestination, ASource);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* AValeur, bool) {
  RuzTableRequise();
  FTable->Description().Reinitialiser(AValeur);
}

bool TSerialisateurArticle::Compatible(const TTypeParametre& AType) const {
  if (AType.Genre != TypeGenreParametre::Record && AType.Genre != TypeGenreParametre::RecordBrut)
    return false;
  // Read without its base, the table's row size is checked on each call's table.
  if (!FTable) return !FRuzTable && !FNomRuzTable.empty();
  return AType.TailleNative == FTable->Description().TailleEnregistrement;
}

TRuzXiClientServeur_& TSerialisateurArticle::RuzTablePourValeur(IFormatter& AFormateur) const {
  TRuzXiClientServeur_& table = RuzTableDeLAppel(FRuzTable, AFormateur, FNomRuzTable);
  // Bound to a local value, the call's table must fill exactly that value.
  if (!FTable && TypeNatif() &&
      (!table.GetXi() ||
       TypeNatif()->TailleNative != table.GetXi()->Description().TailleEnregistrement))
    throw Exception("Table incompatible : " + FNomRuzTable);
  return table;
}

int32_t TSerialisateurArticle::EcrireValeur(const void* AValeur, IFormatter& AFormateur, bool) {
  TStream* flux = AFormateur.GetFlux();
  const int64_t debut = flux ? flux->Position() : 0;
  RuzTablePourValeur(AFormateur).EcrireLigneDe(AValeur, AFormateur);
  return flux ? static_cast<int32_t>(flux->Position() - debut) : 0;
}

int32_t TSerialisateurArticle::LireValeur(void* AValeur, IFormatter& AFormateur, bool) {
  TStream* flux = AFormateur.GetFlux();
  const int64_t debut = flux ? flux->Position() : 0;
  RuzTablePourValeur(AFormateur).LireLigneDans(AValeur, AFormateur);
  return flux ? static_cast<int32_t>(flux->Position() - debut) : 0;
}

void TSerialisateurArticle::Serialiser(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FNomRuzTable);
}

void TSerialisateurArticle::Deserialiser(IFormatter& AFormateur,
                                         const TCustomFormatSerialisation& AFormat) {
  TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
  AFormateur.LireString(FNomRuzTable);
  FTable = nullptr;
  FRuzTable = RuzTableDuContexte(AFormateur, FNomRuzTable);
  if (FRuzTable) FTable = FRuzTable->GetXi();
}

void TSerialisateurArticle::SerialiserPourTrace(IFormatter& AFormateur) {
  TSerialisateurParametreRaw::SerialiserPourTrace(AFormateur);
  EcrireTraceTexte(AFormateur, "NomRuzTable", FNomRuzTable);
}

bool DeclarerSerialisateurArticle(IInfoServiceInvocable& ADescription, std::string_view AMethode,
                                  std::string_view AParametre, TRuzXiClientServeur_& ARuzTable) {
  TInfoMethodeServiceInvocable* methode = ADescription.GetInfoMethodeDeNom(AMethode);
  if (!methode) return false;
  TRef<TSerialisateurArticle> article = Creer<TSerialisateurArticle>(ARuzTable);
  // The row stands for the parameter's own type: a skeleton checking the description against
  // the declaration finds the type it replaces.
  if (auto* ancien = dynamic_cast<TSerialisateurParametre*>(
          methode->GetSerialisateurParametre(AParametre).get());
      ancien && ancien->TypeNatif())
    article->LierTypeNatif(*ancien->TypeNatif());
  return methode->SetSerialisateurParametre(AParametre, std::move(article));
}

void EnregistrerSerialisateursArticle() {
  TObjetSerialisable::DeclarerMetaInfo<TSerialisateurArticle>();
}

}  // namespace calvane
