#include "web/utilitaires/UtilitaireHttpLiveEdu.h"

#include <boost/json.hpp>

#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/reponses/XmlNoeudsReponse.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

namespace {

template <class X>
uint32_t NumeroLiveEduDe(TBaseXiMrv& ABase, uint32_t AUtilisateur) {
  X* table = TableDeBaseSiPresente<X>(ABase);
  if (!table || AUtilisateur == 0 || !table->ArticleExiste(AUtilisateur)) return 0;
  return table->Donnees(AUtilisateur).NumeroLiveEdu;
}

}  // namespace

uint32_t TUtilitaireHttpLiveEdu::NumeroLiveEduUtilisateur(TypeHttpRessource AGenre,
                                                          uint32_t AUtilisateur) const {
  switch (AGenre) {
    case TypeHttpRessource::HttpRessource_Enseignant:
      return NumeroLiveEduDe<TXiProfesseur>(FBaseXi, AUtilisateur);
    case TypeHttpRessource::HttpRessource_Eleve:
      return NumeroLiveEduDe<TXiEleve>(FBaseXi, AUtilisateur);
    case TypeHttpRessource::HttpRessource_Responsable:
      return NumeroLiveEduDe<TXiResponsable>(FBaseXi, AUtilisateur);
    case TypeHttpRessource::HttpRessource_Personnel:
      return NumeroLiveEduDe<TXiPersonnel>(FBaseXi, AUtilisateur);
    default:
      return 0;
  }
}

const TypeLiveEdu* TUtilitaireHttpLiveEdu::CompteLiveEdu(TypeHttpRessource AGenre,
                                                         uint32_t AUtilisateur) const {
  const uint32_t numero = NumeroLiveEduUtilisateur(AGenre, AUtilisateur);
  auto* comptes = TableDeBaseSiPresente<TXiLiveEdu>(FBaseXi);
  if (numero == 0 || !comptes || !comptes->ArticleExiste(numero)) return nullptr;
  return &comptes->Donnees(numero);
}

void TUtilitaireHttpLiveEdu::AjouterCompteLiveEdu(TParametresHttpConsultation& AParametres,
                                                  boost::json::object& AParent,
                                                  TypeHttpRessource AGenre,
                                                  uint32_t AUtilisateur) const {
  const TypeLiveEdu* compte = CompteLiveEdu(AGenre, AUtilisateur);
  if (!compte) return;
  AParametres.ExclureReponseDuDebug();
  AParent["WindowsLiveID"] = compte->Email;
  AParent["MotDePasse"] = compte->MotDePasse.EnClair();
  AParent["EtatLiveEdu"] = static_cast<int>(compte->Etat);
}

void TUtilitaireHttpLiveEdu::AjouterCompteLiveEdu(TParametresHttpConsultation& AParametres,
                                                  const TNoeudXml& AParent,
                                                  TypeHttpRessource AGenre,
                                                  uint32_t AUtilisateur) const {
  const TypeLiveEdu* compte = CompteLiveEdu(AGenre, AUtilisateur);
  if (!compte) return;
  AParametres.ExclureReponseDuDebug();
  TXmlNoeudsReponse::CreerString(AParent, "WindowsLiveID", compte->Email);
  TXmlNoeudsReponse::CreerString(AParent, "MotDePasse", compte->MotDePasse.EnClair());
  TXmlNoeudsReponse::CreerInteger(AParent, "EtatLiveEdu", static_cast<int>(compte->Etat));
}

}  // namespace calvane
