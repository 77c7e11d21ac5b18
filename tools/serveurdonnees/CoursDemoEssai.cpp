#include "tools/serveurdonnees/CoursDemoEssai.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

TResultatSaisieDemo AppliquerCoursDemo(const boost::json::object& ARacine) {
  auto lue = LireEntreeCoursDemo(ARacine, [](const TypeAutorisationModeEnseignant& ADroits) {
    return ADroits.AutGestionSemaine.DeplacerMesCours;
  });
  if (auto* refus = std::get_if<TResultatSaisieDemo>(&lue)) return std::move(*refus);
  const TEntreeCoursDemo& entree = std::get<TEntreeCoursDemo>(lue);
  TBaseXiMrv* base = entree.Base;
  const uint32_t cours = entree.Cours;
  const int64_t semaine = entree.Semaine;
  const TypeDomaine& domaine = entree.Domaine;
  int64_t place = 0;
  if (!TJSONUtilitaire::GetInteger(entree.Donnees, "place", place) || place < 0) return {};
  auto& tableCours = TableDeBase<TXiCours>(*base);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(*base);
  auto& substituts = TableDeBase<TXiRelationCoursSubstitut>(*base);
  const TypeCours lecon = tableCours.Donnees(cours);
  if (lecon.StatutCours != EnseignementNormal || !EstEtatPlace(lecon.Etat) ||
      !lecon.DomaineCours.Contient(static_cast<int32_t>(semaine)) ||
      !EstDonneDansSemaineDemo(*base, cours, domaine))
    return {};
  const int64_t duree = std::max<int64_t>(lecon.Duree, 1);
  if (place == static_cast<int64_t>(lecon.Place) || !PlacesDansGrilleDemo(*base, place, duree))
    return {};
  // Each of its resources must be free there that week.
  const std::vector<uint32_t> liensLecon = liens.NumerosDeCoursDansDomaine(cours, domaine);
  for (const uint32_t lien : liensLecon) {
    const TypeRelationCoursRessource& ressource = liens.Donnees(lien);
    if (!RessourceLibreDemo(*base, ressource.GenreRessource, ressource.NumeroRessource,
                            entree.Semaine, place, duree, cours))
      return {};
  }

  TChangementsLignesDemo lignes({&tableCours, &liens, &substituts});
  // A lesson already moved for that week alone is moved again where it is.
  if (!substituts.RelationsDeCoursSubstitut(cours).empty() && lecon.DomaineCours == domaine) {
    DansTransactionDemo(*base, [&] {
      TypeCours deplace = lecon;
      deplace.Place = static_cast<uint32_t>(place);
      tableCours.Modifier(cours, deplace);
    });
    return {lignes.Commandes(), {}};
  }
  DansTransactionDemo(*base, [&] {
    TypeCours deplace = lecon;
    deplace.Ident = 0;
    deplace.Place = static_cast<uint32_t>(place);
    deplace.DomaineCours = domaine;
    deplace.DomainePotentiel = domaine;
    const uint32_t substitut = tableCours.Creer(deplace);
    for (const uint32_t lien : liensLecon) {
      TypeRelationCoursRessource copie = liens.Donnees(lien);
      copie.Ident = 0;
      copie.NumeroCours = substitut;
      copie.DomaineRelation = domaine;
      liens.Creer(copie);
    }
    TypeRelationCoursSubstitut relation;
    relation.NumeroCoursNormal = cours;
    relation.NumeroCoursSubstitut = substitut;
    relation.Domaine = domaine;
    substituts.Creer(relation);
  });
  return {lignes.Commandes(), {}};
}

}  // namespace calvane
