/*
 * Turns a list of wishes into calls on the meeting service, in two passes. The first pass resolves
 * and checks the whole list, so one bad element refuses the entry before any write. The second
 * applies the checked pairs inside one transaction, while a watcher on the meetings table gathers
 * the changes to send. The user's side, teacher or parent, decides the rights tested, the
 * parameter consulted and the service method called.
 */
#include "tools/serveurdonnees/RencontreDesiderataDemoEssai.h"

#include <algorithm>
#include <utility>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/parametres/ParametresRencontres.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/rencontres/TableMrv_RelationRencontreResponsable.h"
#include "schooldata/rencontres/TableMrv_Rencontre.h"
#include "schooldata/responsables/TableMrv_RelationEleveResponsable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/rencontres/ServiceRencontreDirect.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeRencontreDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Whether the meeting is one the user wishes for: a teacher's own, or one a parent is invited
// to about one of his children.
bool RencontreDeLUtilisateur(const TEntreeRencontreDemo& AEntree, uint32_t ARencontre) {
  TBaseXiMrv& base = *AEntree.Base;
  const TypeRencontre& rencontre = TableDeBase<TXiRencontre>(base).Donnees(ARencontre);
  // A meeting of another session is refused even when it is the user's own, because the entry was
  // read for this session alone.
  if (rencontre.NumeroSessionRencontre != AEntree.Session) return false;
  if (AEntree.Genre == GR_Professeur) return rencontre.NumeroProfesseur == AEntree.Utilisateur;
  // A parent must pass both tests: a parent of the pupil who is not invited to this meeting is
  // refused, and so is an invited one who is not linked to the pupil.
  const std::vector<uint32_t> enfants =
      TableDeBase<TXiRelationEleveResponsable>(base).ElevesDeResponsable(AEntree.Utilisateur);
  return std::find(enfants.begin(), enfants.end(), rencontre.NumeroEleve) != enfants.end() &&
         TableDeBase<TXiRelationRencontreResponsable>(base).EstResponsableDeRencontre(
             ARencontre, AEntree.Utilisateur);
}

}  // namespace

std::optional<std::vector<std::vector<uint8_t>>> AppliquerRencontreDesiderataDemo(
    const boost::json::object& ARacine) {
  const std::optional<TEntreeRencontreDemo> entree = LireEntreeRencontreDemo(ARacine);
  if (!entree) return std::nullopt;
  TBaseXiMrv& base = *entree->Base;
  const bool professeur = entree->Genre == GR_Professeur;
  // Profile rights are looked up for teachers alone; a parent is held by the tests on each
  // meeting.
  if (professeur) {
    const TypeAutorisationRencontre droits = TableDeBase<TXiProfesseur>(base)
                                                 .AutorisationDeProfesseur(entree->Utilisateur)
                                                 .AutInternet.AutRencontres;
    if (!droits.AccesMesRencontres || !droits.SaisieDesiderataProfMesRencontres)
      return std::nullopt;
  }
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(entree->Donnees, "listeRencontres");
  if (!liste || liste->empty() || liste->size() > KMaxRencontresDesiderataDemo) return std::nullopt;
  // The parameters may be absent from the base, and "no meeting" is then treated as not offered.
  const IParametresRencontres* parametres = ParametresDeBaseSiPresent<TParametresRencontres>(base);
  const bool pasDeRencontre =
      parametres && (professeur ? parametres->GetAutoriserPasDeRencontreProf()
                                : parametres->GetAutoriserPasDeRencontreParent());

  // Every wish is read before anything changes.
  auto& rencontres = TableDeBase<TXiRencontre>(base);
  std::vector<std::pair<uint32_t, TypeVoeuRencontre>> voeux;
  for (const boost::json::value& element : *liste) {
    const boost::json::object* objet = element.if_object();
    const uint32_t rencontre = LigneDeSaisieEssai(objet, rencontres, entree->Cryptage.get());
    // The starting value lies below the lowest wish. The row number is tested before the meeting
    // is read, and the range before the cast to the enumeration: 4 is refused outright, while 3
    // passes only when "no meeting" is offered.
    int64_t voeu = -1;
    if (rencontre == 0 || !RencontreDeLUtilisateur(*entree, rencontre) ||
        !TJSONUtilitaire::GetInteger(objet, "voeu", voeu) || voeu < Facultatif ||
        voeu > PasRencontre || (voeu == PasRencontre && !pasDeRencontre))
      return std::nullopt;
    voeux.emplace_back(rencontre, static_cast<TypeVoeuRencontre>(voeu));
  }

  const TRef<IServiceRencontreDirect> service = ServiceListeCliente<IServiceRencontreDirect>(base);
  if (!service) return std::nullopt;
  // Built before the transaction, so that it is in place when the wishes are written.
  TChangementsLignesDemo lignes({&rencontres});
  DansTransactionDemo(base, [&] {
    // Wishes are applied in the order of the list, so a meeting named twice is handled twice, its
    // last wish coming last.
    for (const auto& [rencontre, voeu] : voeux) {
      if (professeur)
        service->ModifierVoeuProfesseurEtValidation(rencontre, voeu);
      else
        service->ModifierVoeuEleveEtValidation(rencontre, voeu);
    }
  });
  return lignes.Commandes();
}

}  // namespace calvane
