/*
 * Creates, duplicates and edits the groups of a school base. A creation fills a blank row, derives
 * one of the group's two names from the other, and hands the row to the group table. Duplicating a
 * family copies partitions, then parts, then the group and its links, with one old-to-new
 * partition map carried from sibling to sibling. Field edits go through ModifierChampService with
 * a lambda that changes the row, and the array forms hand the single-group method to a shared
 * helper. Contract refreshes end in ModifierContrat, and only where ContratsSuiventLesClasses
 * holds. DeclarerProxies ties the parameters that carry row numbers to their tables.
 */
#include "services/structure/ImplServiceMrv_Groupe.h"

#include <algorithm>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/NomNumerote.h"
#include "services/structure/ServiceMrv_PartieDeClasse.h"
#include "services/structure/ServiceMrv_Partition.h"
#include "services/structure/ServiceMrv_RelationGroupeComposante.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// The lengths of the numbered names of the copies.
constexpr size_t kLongueurNomGroupe = 20;
constexpr size_t kLongueurNomPartie = 16;
constexpr size_t kLongueurNomPartition = 12;

// A base of another type and a base without these queries end in the same exception, so callers
// can use the reference without a test.
TRequetesGroupe& RequetesGroupe(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  TRequetesGroupe* requetes = base ? base->Requetes<TRequetesGroupe>() : nullptr;
  if (!requetes) throw EOperationNonApplicable("Requêtes des groupes non disponibles");
  return *requetes;
}

// A row of an optional table must be live, or 0.
template <class Table>
void VerifierExisteOuZero(TBaseXi& ABase, uint32_t ANumero) {
  // When the base lacks the table, nothing is checked and the caller goes on to store the number
  // as given.
  if (auto* table = TableDeBaseSiPresente<Table>(ABase))
    table->VerifierArticleExiste(ANumero, true);
}

}  // namespace

// Built once, on the first call, and shared afterwards. An entry gives a method, the parameter
// that carries a row number, and the key of the table it belongs to; the keys must match those
// DeclarerProxies passes.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceGroupe() {
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"CreerSurModele", "ANumeroCree", "Groupe"},
        {"Creer", "ANumeroCree", "Groupe"},
        {"CreerParRepartition", "ANumeroCree", "Groupe"},
        {"CreerDepuisGroupeGEP", "ANumeroGroupeGEP", "GroupeGEP"},
        {"CreerDepuisGroupeGEP", "ANumeroCree", "Groupe"},
        {"CreerDepuisGroupesGEPTableau", "ATableauGroupesGEP.Elements", "GroupeGEP"},
        {"DupliquerFratrie", "ANumeroGroupeSrc", "Groupe"},
        {"DupliquerFratrie", "AGroupesModeles.Elements", "Groupe"},
        {"DupliquerFratrie", "AGroupesCrees.Elements", "Groupe"},
        {"ModifierGroupeGEP", "ANumeroGroupeGEP", "GroupeGEP"},
        {"EtablirCorrespondanceGroupeGEP", "ANumeroGroupeGEP", "GroupeGEP"},
        {"ModifierNiveau", "ANumeroNiveau", "Niveau"},
        {"ModifierNiveauTableau", "ANumeroNiveau", "Niveau"},
        {"ModifierContrat", "ANumeroContrat", "Contrat"},
        {"ModifierContratTableau", "ANumeroContrat", "Contrat"},
        {"MettreAJourContratDeClasse", "ANumeroClasse", "Classe"},
        {"Identifier", "ANumeroGroupe1", "Groupe"},
        {"Identifier", "ANumeroGroupe2", "Groupe"},
        {"IdentifierGroupesPourNotation", "ANumeroGroupeSrce", "Groupe"},
        {"IdentifierGroupesPourNotation", "ANumeroGroupeDest", "Groupe"},
    };
    // These methods name their group ANumeroGroupe. One with a second row number also has an entry
    // above: ModifierNiveau ends up with two, ANumeroNiveau and ANumeroGroupe. The string_views
    // point at literals, so they stay valid after the loop.
    for (const std::string_view methode :
         {"ModifierNomZAV", "ModifierNomCALVANE", "ModifierNomsZAVetCALVANE", "ModifierEffectif",
          "ModifierNiveau", "ModifierGroupeGEP", "EtablirCorrespondanceGroupeGEP",
          "ModifierNomGroupeGEP", "ModifierContrat", "MettreAJourContratSiNecessaire",
          "ModifierMAJAutoDepuisZAV", "ModifierGenreNotation", "ActualiserGenreNotation",
          "SupprimerLeNomDuGroupe", "Supprimer", "ModifierCreeDansZAV",
          "SupprimerLeNomDeLAncienGroupe"})
      liste.push_back({methode, "ANumeroGroupe", "Groupe"});
    // The same for the methods that take an array of groups; the ".Elements" suffix marks the
    // numbers as being inside the array.
    for (const std::string_view methode :
         {"DupliquerFratrieTableau", "ReinitialiserNomCALVANETableau", "ModifierEffectifTableau",
          "ModifierNiveauTableau", "ModifierContratTableau",
          "MettreAJourContratTableauSiNecessaire", "SupprimerLeNomDuGroupeTableau",
          "SupprimerTableau", "ModifierCreeDansZAVTableau", "SupprimerLeNomDeLAncienGroupeTableau"})
      liste.push_back({methode, "ATableauGroupes.Elements", "Groupe"});
    return liste;
  }();
  return numeros;
}

TXiGroupe& TServiceGroupe::Groupes() const {
  return TableDeBase<TXiGroupe>(Base());
}

// Writes the row as the caller filled it: no name is derived here, so both names must already be
// set, as DupliquerGroupe does.
void TServiceGroupe::CreerSurModele(TypeGroupe& AGroupe, uint32_t& ANumeroCree) {
  ANumeroCree = Groupes().Creer(AGroupe);
}

void TServiceGroupe::Creer(const std::string& ANom, bool ACreeParZAV, bool AMAJAutoDepuisZAV,
                           uint32_t& ANumeroCree) {
  TypeGroupe groupe = Groupes().NouvelArticle();
  // The given name is kept as is on the side the group comes from, and the other name is derived
  // from it. The 0 stands where the renames pass the group's own number, since no row exists yet.
  if (ACreeParZAV) {
    groupe.NomZAV = ANom;
    groupe.NomCALVANE = Groupes().NomCalvaneUnique(ANom, 0);
    // Only a group from the timetable gets its level from its name; in the other branch the level
    // stays as NouvelArticle set it.
    groupe.NumeroNiveau = TableDeBase<TXiNiveau>(Base()).NiveauDeNomDeClasse(ANom);
  } else {
    groupe.NomCALVANE = ANom;
    groupe.NomZAV = Groupes().NomZavUnique(ANom, 0);
  }
  groupe.CreeDansZAV = ACreeParZAV;
  groupe.MAJAutoDepuisZAV = AMAJAutoDepuisZAV;
  groupe.GenreNotation = Aucun;
  groupe.NomGroupeGEP.clear();
  ANumeroCree = Groupes().Creer(groupe);
}

// Names and level are set as in the timetable branch of Creer, with CreeParRepartition added.
// MAJAutoDepuisZAV and GenreNotation keep the values of a new row.
void TServiceGroupe::CreerParRepartition(const std::string& ANom, uint32_t& ANumeroCree) {
  TypeGroupe groupe = Groupes().NouvelArticle();
  groupe.NomZAV = ANom;
  groupe.NomCALVANE = Groupes().NomCalvaneUnique(ANom, 0);
  groupe.CreeDansZAV = true;
  groupe.CreeParRepartition = true;
  groupe.NumeroNiveau = TableDeBase<TXiNiveau>(Base()).NiveauDeNomDeClasse(ANom);
  ANumeroCree = Groupes().Creer(groupe);
}

uint32_t TServiceGroupe::DupliquerGroupe(uint32_t AGroupe, const std::string& ANouveauNom,
                                         bool ACreeParZAV,
                                         std::map<uint32_t, uint32_t>& APartitions) {
  // The 0 is not an error: DupliquerFratrie stores it, which keeps its two lists the same length.
  if (!Groupes().ArticleExiste(AGroupe)) return 0;
  uint32_t cree = 0;
  // Partitions, parts, group and links are written in one transaction because they refer to one
  // another.
  EnTransaction([&]() -> TRef<IResultat> {
    auto& partitions = TableDeBase<TXiPartition>(Base());
    auto& parties = TableDeBase<TXiPartieDeClasse>(Base());
    auto& composantes = TableDeBase<TXiRelationGroupeComposante>(Base());
    // True once this call has copied a partition itself. It stays false for a group without parts,
    // or when earlier siblings already brought all its partitions into the map.
    bool partitionCreee = false;
    std::vector<uint32_t> nouvellesParties;
    for (const uint32_t partie : composantes.PartiesDeGroupe(AGroupe)) {
      const uint32_t partition = parties.NumeroPartition(partie);
      const uint32_t classe = parties.NumeroClasse(partie);
      // Siblings must land in the same new partition. If partition 7 was copied to 21 for the
      // first group, the next sibling finds 7 -> 21 here and only adds its own parts to 21.
      auto copie = APartitions.find(partition);
      if (copie == APartitions.end()) {
        // The copy stays in the class of the original, so its name has to be free in that class
        // only.
        const std::string nom = PremierNomNumeroteLibre(
            partitions.Nom(partition), kLongueurNomPartition, 1,
            [&](const std::string& ANom) { return partitions.PartitionDeNom(classe, ANom) != 0; });
        uint32_t nouvelle = 0;
        ServiceDe<IServicePartition>(*this)->Creer(nom, classe, GAPAucun,
                                                   partitions.EstGaev(partition), nouvelle);
        // Recorded at once, so that another part of this group in the same partition, or a later
        // sibling, reuses the copy.
        copie = APartitions.emplace(partition, nouvelle).first;
        partitionCreee = true;
      }
      const uint32_t nouvellePartition = copie->second;
      // The numbering of a part starts at the number of its new partition, so the two tend to
      // match: a partition numbered 3 starts its parts at 3, and one without a number (0) starts
      // them at 1.
      const uint32_t compteur = CompteurDeNomNumerote(partitions.Nom(nouvellePartition));
      const std::string nom =
          PremierNomNumeroteLibre(parties.Nom(partie), kLongueurNomPartie,
                                  compteur == 0 ? 1 : compteur, [&](const std::string& ANom) {
                                    // The test is made in the new partition, where the parts
                                    // created for earlier siblings already stand, so two siblings
                                    // cannot receive the same part name.
                                    return parties.PartieDeNom(nouvellePartition, ANom) != 0;
                                  });
      uint32_t nouvelle = 0;
      ServiceDe<IServicePartieDeClasse>(*this)->CreerParGenerationAuto(
          nom, classe, nouvellePartition, GAPAucun, 0, nouvelle);
      // Kept aside because the links need the number of the new group, which is created only after
      // the parts.
      nouvellesParties.push_back(nouvelle);
    }

    const TypeGroupe modele = Groupes().Donnees(AGroupe);
    // Looks among the timetable names or the product names, according to which of the two is being
    // chosen; the other one is derived further down.
    const auto pris = [&](const std::string& ANom) {
      return (ACreeParZAV ? Groupes().GroupeDeNomZav(ANom) : Groupes().GroupeDeNomCalvane(ANom)) !=
             0;
    };
    std::string nom;
    // DupliquerFratrie passes an empty name for the siblings, and DupliquerFratrieTableau for the
    // source too. The copy then takes a numbered form of the model's own name.
    if (ANouveauNom.empty())
      nom = PremierNomNumeroteLibre(ACreeParZAV ? modele.NomZAV : modele.NomCALVANE,
                                    kLongueurNomGroupe, 1, pris);
    else if (partitionCreee && Groupes().GroupeDeNomZav(ANouveauNom) == 0)
      nom = ANouveauNom;
    else
      nom = PremierNomNumeroteLibre(ANouveauNom, kLongueurNomGroupe, 1, pris);

    TypeGroupe groupe = Groupes().NouvelArticle();
    if (ACreeParZAV) {
      groupe.NomZAV = nom;
      groupe.NomCALVANE = Groupes().NomCalvaneUnique(nom, 0);
    } else {
      groupe.NomCALVANE = nom;
      groupe.NomZAV = Groupes().NomZavUnique(nom, 0);
    }
    // Only these four fields come from the model. The head count and the GEP group, number and
    // name, are not copied and stay as NouvelArticle set them.
    groupe.NumeroNiveau = modele.NumeroNiveau;
    groupe.NumeroContrat = modele.NumeroContrat;
    groupe.GenreNotation = modele.GenreNotation;
    groupe.MAJAutoDepuisZAV = modele.MAJAutoDepuisZAV;
    groupe.CreeDansZAV = ACreeParZAV;
    // Set on every copy, whatever the model holds.
    groupe.EstExtrait = true;
    ServiceDe<IServiceGroupe>(*this)->CreerSurModele(groupe, cree);

    const TRef<IServiceRelationGroupeComposante> relations =
        ServiceDe<IServiceRelationGroupeComposante>(*this);
    // The new group is linked to the new parts only; the links of the model are left as they are.
    for (const uint32_t partie : nouvellesParties) {
      uint32_t relation = 0;
      relations->Creer(cree, partie, PartieDivision, relation);
    }
    return {};
  });
  return cree;
}

void TServiceGroupe::DupliquerFratrie(uint32_t ANumeroGroupeSrc, const std::string& ANouveauNom,
                                      bool ACreeParZAV, std::vector<uint32_t>& AGroupesModeles,
                                      std::vector<uint32_t>& AGroupesCrees) {
  // Both lists are emptied, then filled in step: AGroupesCrees[i] is the copy of
  // AGroupesModeles[i], or 0 when that model does not exist.
  AGroupesModeles.clear();
  AGroupesCrees.clear();
  EnTransaction([&]() -> TRef<IResultat> {
    // The source goes in first, ahead of its siblings, so it is copied first. When it does not
    // exist, the family is that single number and its copy is 0.
    AGroupesModeles.push_back(ANumeroGroupeSrc);
    if (Groupes().ArticleExiste(ANumeroGroupeSrc))
      for (const uint32_t frere :
           RequetesGroupe(Base()).GroupesDesMemesPartitions(ANumeroGroupeSrc, false))
        AGroupesModeles.push_back(frere);
    // One copy of each partition, shared by the whole family.
    std::map<uint32_t, uint32_t> partitions;
    // Only the source can receive ANouveauNom; the same name given to several siblings would
    // clash.
    for (const uint32_t groupe : AGroupesModeles)
      AGroupesCrees.push_back(
          DupliquerGroupe(groupe, groupe == ANumeroGroupeSrc ? ANouveauNom : std::string(),
                          ACreeParZAV, partitions));
    return {};
  });
}

TRef<IResultat> TServiceGroupe::DupliquerFratrieTableau(
    const std::vector<uint32_t>& ATableauGroupes, bool ACreeParZAV,
    TypeOptionOperationTableau AOption) {
  // A family is duplicated once, from the first of its groups in the array.
  std::vector<uint32_t> retenus;
  for (const uint32_t groupe : ATableauGroupes) {
    // With groups 4 and 9 in one family, the array {4, 9, 4} keeps only 4: 9 is found among the
    // siblings of 4, and the second 4 equals a kept number.
    const bool frere = std::any_of(retenus.begin(), retenus.end(), [&](uint32_t ARetenu) {
      if (ARetenu == groupe) return true;
      // A kept number without a row has no siblings to look up. It stays in the list, so the
      // duplication still meets it.
      if (!Groupes().ArticleExiste(ARetenu)) return false;
      const std::vector<uint32_t> freres =
          RequetesGroupe(Base()).GroupesDesMemesPartitions(ARetenu, false);
      return std::find(freres.begin(), freres.end(), groupe) != freres.end();
    });
    if (!frere) retenus.push_back(groupe);
  }
  // The name is empty, so the copies get numbered names; the lists of models and copies are
  // dropped after each family.
  return CreerTableauService(retenus, AOption, Groupes(), [&](uint32_t AGroupe) {
    std::vector<uint32_t> modeles, crees;
    DupliquerFratrie(AGroupe, {}, ACreeParZAV, modeles, crees);
  });
}

void TServiceGroupe::ModifierNomZAV(uint32_t ANumeroGroupe, const std::string& ANomZAV) {
  // The lambda compares with the old timetable name, so NomZAV must be replaced last. With both
  // names "3A" and a new name "3B", the product name is derived from "3B"; a timetable group whose
  // product name was chosen by hand, say "Latin", keeps it.
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) {
        // A product name that followed the timetable name follows the new one.
        if (!AGroupe.CreeDansZAV || AGroupe.NomCALVANE == AGroupe.NomZAV ||
            AGroupe.NomCALVANE == Groupes().NomCalvaneUnique(AGroupe.NomZAV, ANumeroGroupe))
          AGroupe.NomCALVANE = Groupes().NomCalvaneUnique(ANomZAV, ANumeroGroupe);
        AGroupe.NomZAV = ANomZAV;
      },
      true);
}

void TServiceGroupe::ModifierNomCALVANE(uint32_t ANumeroGroupe, const std::string& ANomCALVANE) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) {
        // For a group that does not come from the timetable, the product name leads and the
        // timetable name is derived from it again. A timetable group keeps its timetable name.
        if (!AGroupe.CreeDansZAV)
          AGroupe.NomZAV = Groupes().NomZavUnique(ANomCALVANE, ANumeroGroupe);
        AGroupe.NomCALVANE = ANomCALVANE;
      },
      true);
}

TRef<IResultat> TServiceGroupe::ReinitialiserNomCALVANETableau(
    const std::vector<uint32_t>& ATableauGroupes, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) {
        // The row is checked first because its name is read before ModifierNomCALVANE is reached.
        Groupes().VerifierArticleExiste(AGroupe, false);
        ModifierNomCALVANE(AGroupe,
                           Groupes().NomCalvaneUnique(Groupes().Nom(AGroupe, true), AGroupe));
      },
      false);
}

void TServiceGroupe::ModifierNomsZAVetCALVANE(uint32_t ANumeroGroupe, const std::string& ANomZAV,
                                              const std::string& ANomCALVANE) {
  // Stores both names exactly as given: neither is derived from the other or made unique here,
  // unlike in the two single renames.
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) {
        AGroupe.NomZAV = ANomZAV;
        AGroupe.NomCALVANE = ANomCALVANE;
      },
      true);
}

void TServiceGroupe::ModifierEffectif(uint32_t ANumeroGroupe, uint32_t AEffectif) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe, [&](TypeGroupe& AGroupe) { AGroupe.Effectif = AEffectif; },
      true);
}

// As in the other array forms, the numbers go one by one through the single-group method, so its
// checks apply to each of them.
TRef<IResultat> TServiceGroupe::ModifierEffectifTableau(
    const std::vector<uint32_t>& ATableauGroupes, uint32_t AEffectif,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) { ModifierEffectif(AGroupe, AEffectif); }, false);
}

void TServiceGroupe::ModifierNiveau(uint32_t ANumeroGroupe, uint32_t ANumeroNiveau) {
  // The level is checked before the group is touched; 0 is accepted and leaves the group without a
  // level.
  VerifierExisteOuZero<TXiNiveau>(Base(), ANumeroNiveau);
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.NumeroNiveau = ANumeroNiveau; }, true);
}

TRef<IResultat> TServiceGroupe::ModifierNiveauTableau(const std::vector<uint32_t>& ATableauGroupes,
                                                      uint32_t ANumeroNiveau,
                                                      TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) { ModifierNiveau(AGroupe, ANumeroNiveau); }, false);
}

void TServiceGroupe::ModifierGroupeGEP(uint32_t ANumeroGroupe, uint32_t ANumeroGroupeGEP) {
  auto& groupesGEP = TableDeBase<TXiGroupeGEP>(Base());
  groupesGEP.VerifierArticleExiste(ANumeroGroupeGEP, true);
  // The name is copied into the group's row beside the number. Passing 0 clears both, and the row
  // is read only for a real number.
  const std::string nom =
      ANumeroGroupeGEP == 0 ? std::string() : groupesGEP.Donnees(ANumeroGroupeGEP).Nom;
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) {
        AGroupe.NumeroGroupeGEP = ANumeroGroupeGEP;
        AGroupe.NomGroupeGEP = nom;
      },
      true);
}

// Changes the stored name alone; NumeroGroupeGEP keeps its value, so the two can differ
// afterwards.
void TServiceGroupe::ModifierNomGroupeGEP(uint32_t ANumeroGroupe,
                                          const std::string& ANomGroupeGEP) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.NomGroupeGEP = ANomGroupeGEP; }, true);
}

void TServiceGroupe::ModifierContrat(uint32_t ANumeroGroupe, uint32_t ANumeroContrat) {
  VerifierExisteOuZero<TXiContrat>(Base(), ANumeroContrat);
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.NumeroContrat = ANumeroContrat; }, true);
}

TRef<IResultat> TServiceGroupe::ModifierContratTableau(const std::vector<uint32_t>& ATableauGroupes,
                                                       uint32_t ANumeroContrat,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) { ModifierContrat(AGroupe, ANumeroContrat); }, false);
}

// Goes from the main establishment of the base to its full row, and answers false as soon as a
// table or a row is absent, or the origin or the status differs.
bool TServiceGroupe::ContratsSuiventLesClasses() const {
  auto* etablissementsBase = TableDeBaseSiPresente<TXiEtablissementBase>(Base());
  auto* etablissements = TableDeBaseSiPresente<TXiEtablissement>(Base());
  if (!etablissementsBase || !etablissements) return false;
  TypeEtablissementBase courant;
  if (!etablissementsBase->LireArticleSiExistant(etablissementsBase->EtablissementPrincipal(),
                                                 courant) ||
      courant.OrigineConstruction != OC_STSWEB)
    return false;
  TypeEtablissement etablissement;
  return etablissements->LireArticleSiExistant(courant.NumeroEtablissement, etablissement) &&
         etablissement.Statut == SE_Prive;
}

void TServiceGroupe::MettreAJourContratSiNecessaire(uint32_t ANumeroGroupe) {
  // Leaves before any check on the group, so in other schools the call does nothing, even for a
  // number without a row.
  if (!ContratsSuiventLesClasses()) return;
  VerifierArticleModifiable(*this, Groupes(), ANumeroGroupe);
  auto* base = dynamic_cast<TBaseXiMrv*>(&Base());
  TRequetesContrat* requetes = base ? base->Requetes<TRequetesContrat>() : nullptr;
  // Without the contract queries the update is skipped quietly, whereas RequetesGroupe throws in
  // the same situation.
  if (!requetes) return;
  uint32_t contrat = 0;
  // The query fills contrat while it judges the present one. The row is written only when that
  // contract is not valid and the number found differs; a found value of 0 removes the contract.
  if (!requetes->ContratDeGroupeValide(ANumeroGroupe, contrat) &&
      contrat != Groupes().Donnees(ANumeroGroupe).NumeroContrat)
    ModifierContrat(ANumeroGroupe, contrat);
}

TRef<IResultat> TServiceGroupe::MettreAJourContratTableauSiNecessaire(
    const std::vector<uint32_t>& ATableauGroupes, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) { MettreAJourContratSiNecessaire(AGroupe); }, false);
}

void TServiceGroupe::MettreAJourContratDeClasse(uint32_t ANumeroClasse) {
  TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  // Class 0 passes the check above but has no groups to update.
  if (ANumeroClasse == 0 || !ContratsSuiventLesClasses()) return;
  // Asks to continue on error, so that one group that cannot be changed does not hold back the
  // others of the class.
  MettreAJourContratTableauSiNecessaire(RequetesGroupe(Base()).GroupesDeClasse(ANumeroClasse),
                                        OOT_ContinuerSiErreur);
}

void TServiceGroupe::ModifierMAJAutoDepuisZAV(uint32_t ANumeroGroupe, bool AMAJAutoDepuisZAV) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.MAJAutoDepuisZAV = AMAJAutoDepuisZAV; }, true);
}

void TServiceGroupe::ModifierGenreNotation(uint32_t ANumeroGroupe,
                                           TypeGenreNotation AGenreNotation) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.GenreNotation = AGenreNotation; }, true);
}

void TServiceGroupe::ActualiserGenreNotation(uint32_t ANumeroGroupe) {
  // Checked before the query, so the kind is computed only for a group that can be changed.
  VerifierArticleModifiable(*this, Groupes(), ANumeroGroupe);
  ModifierGenreNotation(ANumeroGroupe, RequetesGroupe(Base()).GenreNotationDeGroupe(ANumeroGroupe));
}

TRef<IResultat> TServiceGroupe::ReinitialiserNomsGroupeGEP(TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> groupes;
  // The numbers are collected before any row changes, and the placeholder group GroupeBidon is
  // left out. Only the stored names are emptied; the GEP numbers remain.
  for (const uint32_t groupe : Groupes().ListeNumeros())
    if (groupe != Groupes().GroupeBidon()) groupes.push_back(groupe);
  return SupprimerTableauService(groupes, AOption, Groupes(),
                                 [&](uint32_t AGroupe) { ModifierNomGroupeGEP(AGroupe, {}); });
}

// Changes the flag without touching the names, but later renames depend on it: ModifierNomZAV and
// ModifierNomCALVANE read it to decide whether the other name follows.
void TServiceGroupe::ModifierCreeDansZAV(uint32_t ANumeroGroupe, bool ACreeDansZAV) {
  ModifierChampService(
      *this, Groupes(), ANumeroGroupe,
      [&](TypeGroupe& AGroupe) { AGroupe.CreeDansZAV = ACreeDansZAV; }, true);
}

TRef<IResultat> TServiceGroupe::ModifierCreeDansZAVTableau(
    const std::vector<uint32_t>& ATableauGroupes, bool ACreeDansZAV,
    TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauGroupes, AOption, Groupes(),
      [&](uint32_t AGroupe) { ModifierCreeDansZAV(AGroupe, ACreeDansZAV); }, false);
}

bool TServiceGroupe::EstGroupeAncien(uint32_t AGroupe) const {
  auto& cours = TableDeBase<TXiCours>(Base());
  auto& relations = TableDeBase<TXiRelationCoursRessource>(Base());
  auto* substituts = TableDeBaseSiPresente<TXiRelationCoursSubstitut>(Base());
  // A number without a row is not historical, so a substitute whose normal course has gone keeps
  // the group current.
  const auto historique = [&](uint32_t ACours) {
    return cours.ArticleExiste(ACours) &&
           cours.Donnees(ACours).StatutCours == EnseignementHistorique;
  };
  // Any single current course settles the answer. A group without courses leaves the loop
  // untouched and counts as old.
  for (const uint32_t relation : relations.NumerosDeRessource(Groupe, AGroupe)) {
    const uint32_t numero = relations.Donnees(relation).NumeroCours;
    // A relation whose course no longer exists says nothing about the group and is passed over.
    if (!cours.ArticleExiste(numero) || historique(numero)) continue;
    const TypeStatutCours statut = cours.Donnees(numero).StatutCours;
    // Only these three statuses can stand in for another course; any other non-historical status
    // makes the group current.
    if (statut != EnseignementRemplacement && statut != EnseignementAnnule &&
        statut != EnseignementPermanence)
      return false;
    const std::vector<uint32_t> normaux =
        substituts ? substituts->CoursNormauxDeSubstitut(numero) : std::vector<uint32_t>{};
    // The empty case needs its own test, since all_of is true on an empty list. A replacement for
    // courses 12 and 15 passes only if both are historical.
    if (normaux.empty() || !std::all_of(normaux.begin(), normaux.end(), historique)) return false;
  }
  return true;
}

void TServiceGroupe::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceGroupe>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The keys are those used in NumerosArticlesServiceGroupe. The group table is required here; the
  // other four give a null pointer when the base lacks them.
  DeclarerNumerosArticles(description, NumerosArticlesServiceGroupe(), RuzBase(),
                          {{"Groupe", &Groupes()},
                           {"GroupeGEP", TableDeBaseSiPresente<TXiGroupeGEP>(Base())},
                           {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())},
                           {"Contrat", TableDeBaseSiPresente<TXiContrat>(Base())},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())}});
  // CreerSurModele receives a whole row instead of a number, so its parameter is declared apart
  // from the list above.
  DeclarerArticleService(description, "CreerSurModele", "AGroupe", RuzBase(), &Groupes());
}

}  // namespace calvane
