// A course, with the courses bound to it through a personalised-support family, takes a
// new support group in place of one of its groups.

#include <algorithm>
#include <map>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/UtilitaireMrv_ChevauchementCours.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

bool Contient(const std::vector<uint32_t>& AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

}  // namespace

// The result starts with the given course and grows by overlap, so it is never empty unless a
// child's father yields no children. ALigne must be the row of ACours, since its weeks limit the
// search for the other courses.
std::vector<uint32_t> TServiceRessourceCoursDirect::CoursLiesParFamilleGaev(
    uint32_t ACours, const TypeCours& ALigne, uint32_t AGroupe, TRequetesGroupe& AGroupes) {
  // For a child, the children of its father are the answer as they stand; neither the group family
  // nor overlaps are looked at.
  if (ALigne.Parente == CoursFils) return Cours().NumerosCoursFils(ALigne.NumeroCoursPere);
  std::vector<uint32_t> famille{AGroupe};
  for (uint32_t frere : AGroupes.GroupesDesMemesPartitions(AGroupe, false))
    if (!Contient(famille, frere)) famille.push_back(frere);
  TypeEnsembleCardinal candidats;
  for (uint32_t groupe : famille)
    candidats.Add(Relations().CoursDeRessource(Groupe, groupe, {EnseignementNormal},
                                               ALigne.DomaineCours, {}, false));
  // ACours already opens the list of kept courses, so it must not also come up as a candidate.
  candidats.Remove(ACours);
  // The courses reached through a chain of overlapping courses, starting from ACours.
  std::vector<uint32_t> retenus{ACours};
  TBaseXiMrv& base = *BaseMrv();
  // The list grows while it is walked, and its size is read again at each turn, so a course just
  // added is compared in its turn. If course 1 overlaps 2 and 2 overlaps 3, then 3 is kept even
  // though it does not overlap 1. The walk ends because a candidate enters at most once.
  for (size_t suivant = 0; suivant < retenus.size(); ++suivant)
    for (uint32_t candidat : candidats)
      if (!Contient(retenus, candidat) &&
          TChevauchementCours::Existe(base, retenus[suivant], candidat))
        retenus.push_back(candidat);
  return retenus;
}

// Refusals are returned before anything is opened or written; a later failure is raised instead,
// after a rollback. ANoGroupeRemplacant works both ways: a number other than 0 names an existing
// group to use, while 0 asks for a duplicated family and receives the number of its first group.
TypeRefus TServiceRessourceCoursDirect::DifferencierGaev(const TypeDateEffet& ADateEffet,
                                                         uint32_t ANoCours,
                                                         uint32_t ANoGroupeRemplace,
                                                         uint32_t& ANoGroupeRemplacant,
                                                         const std::string& ANouveauNom,
                                                         bool AGroupeCreeDansZAV) {
  TypeCours cours;
  if (!LireCoursSiExistant(ANoCours, cours)) return TypeRefus{CODE_REFUS_COURS_INEXISTANT};
  if (cours.Parente == CoursPere) return TypeRefus{CODE_REFUS_COURS_NON_SIMPLE};
  TBaseXiMrv* base = BaseMrv();
  TRequetesGroupe* groupes = base ? base->Requetes<TRequetesGroupe>() : nullptr;
  if (!groupes)
    throw EOperationNonApplicable("Différenciation de groupe d'aide sans requêtes de groupes");
  if (!groupes->EstGroupeGaev(ANoGroupeRemplace))
    return TypeRefus{CODE_REFUS_CONDITIONS_SPECIFIQUES};

  const TypeDomaine semaines = cours.DomainePotentiel;
  // The linked courses are fixed before any write, because the search relies on the groups the
  // courses still hold.
  const std::vector<uint32_t> aTraiter =
      CoursLiesParFamilleGaev(ANoCours, cours, ANoGroupeRemplace, *groupes);

  TPublisherStd& publisher = Base().Publisher();
  publisher.BloquerApi();
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(false, transaction);
  try {
    // The two lists are matched by position, so the replaced group and its replacement must both
    // come first.
    std::vector<uint32_t> anciens{ANoGroupeRemplace};
    std::vector<uint32_t> nouveaux;
    if (ANoGroupeRemplacant != 0) {
      for (uint32_t frere : groupes->GroupesDesMemesPartitions(ANoGroupeRemplace, true))
        if (!Contient(anciens, frere)) anciens.push_back(frere);
      nouveaux.push_back(ANoGroupeRemplacant);
      for (uint32_t frere : groupes->GroupesDesMemesPartitions(ANoGroupeRemplacant, false))
        if (!Contient(nouveaux, frere)) nouveaux.push_back(frere);
    } else {
      if (!ListeProxies().ProxyRecense(IServiceGroupe::IID))
        throw EOperationNonApplicable(
            "Différenciation de groupe d'aide sans service des groupes sur ce serveur");
      ListeProxies().GetProxyParInterface<IServiceGroupe>()->DupliquerFratrie(
          ANoGroupeRemplace, ANouveauNom, AGroupeCreeDansZAV, anciens, nouveaux);
      if (nouveaux.empty())
        throw EOperationNonApplicable("Impossible de dupliquer la famille du groupe");
      ANoGroupeRemplacant = nouveaux.front();
    }
    std::map<uint32_t, uint32_t> nouveauDeAncien;
    // Pairing stops at the shorter list. With old groups 10, 11, 12 and new groups 20, 21, the
    // pairs are 10 to 20 and 11 to 21, and group 12 stays on its courses.
    for (size_t j = 0; j < anciens.size() && j < nouveaux.size(); ++j)
      nouveauDeAncien.emplace(anciens[j], nouveaux[j]);

    // All removals run before the first addition, so no course takes a new group while a linked
    // one still holds a paired old group. The removal passes cRemplacantGaranti because the
    // replacement only arrives in the second pass.
    std::vector<std::pair<uint32_t, uint32_t>> aAjouter;
    for (uint32_t numero : aTraiter)
      for (uint32_t groupe : Relations().RessourcesDeGenre(numero, Groupe)) {
        const auto paire = nouveauDeAncien.find(groupe);
        if (paire == nouveauDeAncien.end()) continue;
        aAjouter.emplace_back(numero, paire->second);
        if (!ModifierRessourcesInterne(ADateEffet, {numero}, Groupe, {groupe}, {}, semaines,
                                       TypeOptionsModifRessource{cRemplacantGaranti})
                 .empty())
          throw EOperationNonApplicable("Impossible de d'enlever le groupe du cours");
      }
    for (const auto& [numero, nouveau] : aAjouter)
      if (!ModifierRessourcesInterne(ADateEffet, {numero}, Groupe, {}, {nouveau}, semaines, {})
               .empty())
        throw EOperationNonApplicable("Impossible de d'ajouter le groupe au cours");
    // The commit sits inside the try, so a commit that raises is also rolled back. The transaction
    // may be empty, hence the tests.
    if (transaction) transaction->Commit();
  } catch (...) {
    if (transaction) transaction->Rollback();
    publisher.DebloquerApi();
    throw;
  }
  publisher.DebloquerApi();
  return {};
}

}  // namespace calvane
