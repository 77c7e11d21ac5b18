#include "application/serveur/BaseScolaireEspacesServeur.h"

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "sessions/authentification/RequetesEspacesBase.h"

namespace calvane {

namespace {

// Calls AFaire with the table of users behind ATable, when the base has it.
template <class F>
auto AvecTableUtilisateurs(TBaseXi& ABase, TypeTableUtilisateursEspace ATable, F AFaire) {
  auto table = [&ABase]<class X>(X*) {
    return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
  };
  using T = TypeTableUtilisateursEspace;
  switch (ATable) {
    case T::Professeurs:
      return AFaire(table(static_cast<TXiProfesseur*>(nullptr)));
    case T::Responsables:
      return AFaire(table(static_cast<TXiResponsable*>(nullptr)));
    case T::Eleves:
      return AFaire(table(static_cast<TXiEleve*>(nullptr)));
    case T::MaitresDeStage:
      return AFaire(table(static_cast<TXiMaitreDeStage*>(nullptr)));
    case T::InspecteursPedagogiques:
      return AFaire(table(static_cast<TXiInspecteurPedagogique*>(nullptr)));
    case T::Personnels:
      break;
  }
  return AFaire(table(static_cast<TXiPersonnel*>(nullptr)));
}

}  // namespace

bool TBaseScolaireEspacesServeur::ArticleValide(TypeTableUtilisateursEspace ATable,
                                                uint32_t ANumero) {
  return AvecTableUtilisateurs(FBase, ATable, [ANumero](auto* ATableXi) {
    return ANumero != 0 && ATableXi && ATableXi->ArticleExiste(ANumero);
  });
}

std::string TBaseScolaireEspacesServeur::DescriptionArticle(TypeTableUtilisateursEspace ATable,
                                                            uint32_t ANumero, int32_t) {
  return AvecTableUtilisateurs(FBase, ATable, [ANumero](auto* ATableXi) -> std::string {
    if (ANumero == 0 || !ATableXi || !ATableXi->ArticleExiste(ANumero)) return {};
    const auto& ligne = ATableXi->Donnees(ANumero);
    if constexpr (requires { ligne.Prenoms; })
      return ligne.Nom + " " + ligne.Prenoms;
    else
      return ligne.Nom + " " + ligne.Prenom;
  });
}

std::string TBaseScolaireEspacesServeur::NomEspace(TypeGenreEspace AGenreEspace) {
  return Creer<TRequetesEspacesBase>(FBase)->LibelleEspace(AGenreEspace);
}

}  // namespace calvane
