#include "services/internet/ImplServiceMrv_Media.h"

#include <vector>

#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "services/relations/FormesStandardLien.h"
#include "storage/tables/absences/ServiceSuiviAbsenceRetard.h"

namespace calvane {

namespace {

using TFormesMedia = TFormesStandardLien<TXiMedia>;

template <class X, class P>
std::vector<uint32_t> LignesOu(X* ATable, P&& APredicat) {
  std::vector<uint32_t> lignes;
  if (!ATable) return lignes;
  for (uint32_t ligne : ATable->ListeNumeros())
    if (APredicat(ATable->Donnees(ligne))) lignes.push_back(ligne);
  return lignes;
}

}  // namespace

const TDescripteurServiceLien& TServiceMedia::DescripteurStatique() {
  using F = TypeFormeStandard;
  using T = TypeTestArticle;
  static const TDescripteurServiceLien descripteur{
      "TServiceMedia",
      &IServiceMedia::Table,
      &TableLien<TXiMedia>,
      {{"Creer", F::Creation, "", {}, T::Aucun, {"Code", "Libelle", "Envoi"}},
       {"ModifierLibelle", F::ModificationChamp, "ANumeroMedia", {}, T::Modifiable, {"Libelle"}},
       {"ModifierCode", F::ModificationChamp, "ANumeroMedia", {}, T::Modifiable, {"Code"}},
       {"Supprimer", F::Propre, "ANumeroMedia", {}, T::Supprimable}}};
  return descripteur;
}

void TServiceMedia::Creer(const std::string& ACode, const std::string& ALibelle, bool AEnvoi,
                          uint32_t& ANumeroCree) {
  ANumeroCree = TFormesMedia(*this, Descripteur()).Creer("Creer", ACode, ALibelle, AEnvoi);
}

void TServiceMedia::ModifierLibelle(uint32_t ANumeroMedia, const std::string& ALibelle) {
  TFormesMedia(*this, Descripteur()).ModifierChamp("ModifierLibelle", ANumeroMedia, ALibelle);
}

void TServiceMedia::ModifierCode(uint32_t ANumeroMedia, const std::string& ACode) {
  TFormesMedia(*this, Descripteur()).ModifierChamp("ModifierCode", ANumeroMedia, ACode);
}

void TServiceMedia::Supprimer(uint32_t ANumeroMedia) {
  SupprimerArticleService(*this, TableDeBase<TXiMedia>(Base()), ANumeroMedia, [&] {
    auto* communications = TableDeBaseSiPresente<TXiCommunication>(Base());
    const std::vector<uint32_t> parCommunication =
        LignesOu(communications, [&](const TypeCommunication& ACommunication) {
          return ACommunication.NumeroMedia == ANumeroMedia;
        });
    for (uint32_t ligne : parCommunication) {
      TypeCommunication communication = communications->Donnees(ligne);
      communication.NumeroMedia = 0;
      ServiceDe<IServiceCommunication>(*this)->Modifier(ligne, communication);
    }
    if (auto* suivis = TableDeBaseSiPresente<TXiSuiviAbsenceRetard>(Base())) {
      for (uint32_t ligne : suivis->SuivisDeMediaEnvoi(ANumeroMedia))
        ServiceDe<IServiceSuiviAbsenceRetard>(*this)->ModifierMedia(ligne, 0);
      for (uint32_t ligne : suivis->SuivisDeMediaReponse(ANumeroMedia))
        ServiceDe<IServiceSuiviAbsenceRetard>(*this)->ModifierMediaDeReponse(ligne, 0);
    }
  });
}

}  // namespace calvane
