/*
 * Applies a teacher's change to one lesson for one week: a move, added teachers, a memo or a room.
 * AppliquerCoursDemo picks the change by the key found in the entry, has the entry read with the
 * matching right, then calls the function for that change. These functions make their checks
 * before they open a transaction, so a refusal leaves the base untouched. Moves, teachers and
 * rooms go through LeconDeLaSemaine, which sets the week apart from the lesson's other weeks; a
 * memo carries its own weeks and needs no such step. Success returns the commands for the changed
 * rows, and an empty result is a refusal without a reason.
 */
#include "tools/serveurdonnees/CoursDemoEssai.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/json/JSONUtilitaire.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "tools/serveurdonnees/EntreeCoursDemoEssai.h"
#include "tools/serveurdonnees/LignesSaisieEssai.h"
#include "tools/serveurdonnees/SallesDemoEssai.h"
#include "tools/serveurdonnees/TransactionDemoEssai.h"

namespace calvane {

namespace {

// The lesson of that week alone: the lesson itself when it is of that week only, else a
// substitute of its own for that week, at its place, with its resources of that week.
uint32_t LeconDeLaSemaine(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ADomaine) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  const TypeCours lecon = cours.Donnees(ACours);
  // Equality is wanted here, not inclusion. A lesson of weeks 5 and 6 changed for week 5 gets a
  // substitute, while one of week 5 alone is returned to be changed in place.
  if (lecon.DomaineCours == ADomaine) return ACours;
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeCours copie = lecon;
  // The copy must not carry the original's identity into the new row.
  copie.Ident = 0;
  copie.DomaineCours = ADomaine;
  copie.DomainePotentiel = ADomaine;
  const uint32_t substitut = cours.Creer(copie);
  // Only the links that hold in this week are copied, and each copy is narrowed to it. The
  // original's links are not touched.
  for (const uint32_t lien : liens.NumerosDeCoursDansDomaine(ACours, ADomaine)) {
    TypeRelationCoursRessource ressource = liens.Donnees(lien);
    ressource.Ident = 0;
    ressource.NumeroCours = substitut;
    ressource.DomaineRelation = ADomaine;
    liens.Creer(ressource);
  }
  // The original's DomaineCours still holds the week, so this row is what records that the
  // substitute stands in for it then.
  TypeRelationCoursSubstitut relation;
  relation.NumeroCoursNormal = ACours;
  relation.NumeroCoursSubstitut = substitut;
  relation.Domaine = ADomaine;
  TableDeBase<TXiRelationCoursSubstitut>(ABase).Creer(relation);
  return substitut;
}

// The resource joins the lesson of that week alone.
void LierDansSemaine(TXiRelationCoursRessource& ALiens, uint32_t ALecon, TypeGenreRessource AGenre,
                     uint32_t ARessource, const TypeDomaine& ADomaine) {
  TypeRelationCoursRessource lien = ALiens.NouvelArticle();
  lien.NumeroCours = ALecon;
  lien.GenreRessource = AGenre;
  lien.NumeroRessource = ARessource;
  lien.DomaineRelation = ADomaine;
  ALiens.Creer(lien);
}

// Whether the lesson may change that week: a placed lesson of teaching, given that week.
bool EstModifiable(TBaseXiMrv& ABase, const TEntreeCoursDemo& AEntree, bool ARemplacement) {
  const TypeCours& lecon = TableDeBase<TXiCours>(ABase).Donnees(AEntree.Cours);
  // Moves pass false for ARemplacement and so take ordinary lessons only; the other changes pass
  // true. The domain test alone cannot tell that a lesson has been substituted that week, since
  // LeconDeLaSemaine leaves the original's domain whole, hence the last call.
  return (lecon.StatutCours == EnseignementNormal ||
          (ARemplacement && lecon.StatutCours == EnseignementRemplacement)) &&
         EstEtatPlace(lecon.Etat) && lecon.DomaineCours.Contient(AEntree.Semaine) &&
         EstDonneDansSemaineDemo(ABase, AEntree.Cours, AEntree.Domaine);
}

// Moves the lesson to another place of the week, once the place and the resources have been
// checked. Each failed check gives the empty result.
TResultatSaisieDemo Deplacer(const TEntreeCoursDemo& AEntree) {
  TBaseXiMrv& base = *AEntree.Base;
  int64_t place = 0;
  if (!TJSONUtilitaire::GetInteger(AEntree.Donnees, "place", place) ||
      !EstModifiable(base, AEntree, false))
    return {};
  auto& tableCours = TableDeBase<TXiCours>(base);
  const TypeCours& lecon = tableCours.Donnees(AEntree.Cours);
  // A lesson with a length of 0 is treated as taking one place.
  const int64_t duree = std::max<int64_t>(lecon.Duree, 1);
  // The place is checked against the grid while still a signed 64-bit number, before it is
  // narrowed to the unsigned field below.
  if (place == static_cast<int64_t>(lecon.Place) || !PlacesDansGrilleDemo(base, place, duree))
    return {};
  // Each of its resources must be free there that week.
  auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
  // The lesson's own number goes with the question, as a short move overlaps the places it already
  // holds: a lesson of length 2 going from place 10 to 11 still uses 11.
  for (const uint32_t lien : liens.NumerosDeCoursDansDomaine(AEntree.Cours, AEntree.Domaine)) {
    const TypeRelationCoursRessource& ressource = liens.Donnees(lien);
    if (!RessourceLibreDemo(base, ressource.GenreRessource, ressource.NumeroRessource,
                            AEntree.Semaine, place, duree, AEntree.Cours))
      return {};
  }
  // Set up before the transaction and read after it. It is given the three tables that
  // LeconDeLaSemaine can write to; a table left out here would be missing from the changes
  // followed.
  TChangementsLignesDemo lignes(
      {&tableCours, &liens, &TableDeBase<TXiRelationCoursSubstitut>(base)});
  DansTransactionDemo(base, [&] {
    const uint32_t numero = LeconDeLaSemaine(base, AEntree.Cours, AEntree.Domaine);
    // The row is read again by the returned number, which may be the new substitute rather than
    // the lesson named in the entry.
    TypeCours deplace = tableCours.Donnees(numero);
    deplace.Place = static_cast<uint32_t>(place);
    tableCours.Modifier(numero, deplace);
  });
  return {lignes.Commandes(), {}};
}

// Adds the listed teachers together or not at all: one unreadable, repeated, already present or
// busy teacher refuses the whole list.
TResultatSaisieDemo AjouterProfesseurs(const TEntreeCoursDemo& AEntree) {
  TBaseXiMrv& base = *AEntree.Base;
  const boost::json::array* liste = TJSONUtilitaire::GetTableau(AEntree.Donnees, "professeurs");
  if (!liste || liste->empty() || liste->size() > KMaxProfesseursAjoutesDemo ||
      !EstModifiable(base, AEntree, true))
    return {};
  auto& professeurs = TableDeBase<TXiProfesseur>(base);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
  const TypeCours& lecon = TableDeBase<TXiCours>(base).Donnees(AEntree.Cours);
  std::vector<uint32_t> ajoutes;
  for (const boost::json::value& valeur : *liste) {
    const uint32_t professeur =
        valeur.is_object()
            ? LigneDeSaisieEssai(&valeur.get_object(), professeurs, AEntree.Cryptage.get())
            : 0;
    // 0 stands for an element that is not an object or does not read as a teacher. The search in
    // ajoutes catches a teacher listed twice, whom the lesson's links cannot show yet.
    if (professeur == 0 || std::find(ajoutes.begin(), ajoutes.end(), professeur) != ajoutes.end() ||
        !liens
             .NumerosDeCoursEtRessourceDansDomaine(AEntree.Cours, TypeGenreRessource::Professeur,
                                                   professeur, AEntree.Domaine)
             .empty())
      return {};
    ajoutes.push_back(professeur);
  }
  // A teacher who has another lesson there that week is not added: the data server says which.
  TResultatSaisieDemo refus;
  // The loop does not stop at the first busy teacher, so one answer names them all, with one
  // message for each.
  for (const uint32_t professeur : ajoutes)
    if (!RessourceLibreDemo(base, TypeGenreRessource::Professeur, professeur, AEntree.Semaine,
                            lecon.Place, std::max<int64_t>(lecon.Duree, 1), AEntree.Cours)) {
      const TypeProfesseur& ligne = professeurs.Donnees(professeur);
      refus.MessagesErreur.emplace_back(
          boost::json::object{{"G", KErreurSaisieAjoutRessourceCours},
                              {"L", ligne.Nom + (ligne.Prenom.empty() ? "" : " " + ligne.Prenom)}});
    }
  if (!refus.MessagesErreur.empty()) return refus;
  auto& tableCours = TableDeBase<TXiCours>(base);
  TChangementsLignesDemo lignes(
      {&tableCours, &liens, &TableDeBase<TXiRelationCoursSubstitut>(base)});
  DansTransactionDemo(base, [&] {
    const uint32_t numero = LeconDeLaSemaine(base, AEntree.Cours, AEntree.Domaine);
    // The links go to the lesson of that week, not to the one in the entry, whose other weeks
    // would otherwise be mixed with this change.
    for (const uint32_t professeur : ajoutes)
      LierDansSemaine(liens, numero, TypeGenreRessource::Professeur, professeur, AEntree.Domaine);
  });
  return {lignes.Commandes(), {}};
}

// The lesson's memo of that week, in place of the one it had; a blank text leaves it none. The
// memos of its other weeks stay as they are.
TResultatSaisieDemo EcrireMemo(const TEntreeCoursDemo& AEntree) {
  TBaseXiMrv& base = *AEntree.Base;
  std::string texte;
  if (!TJSONUtilitaire::GetString(AEntree.Donnees, "memo", 0, texte) ||
      !EstModifiable(base, AEntree, true))
    return {};
  // A memo longer than the lesson shows is refused, not cut.
  const auto caracteres = std::count_if(texte.begin(), texte.end(), [](char AOctet) {
    // Counts characters, not bytes: in UTF-8 the bytes that continue a character have the form
    // 10xxxxxx and are passed over. "é" is C3 A9, of which only C3 counts.
    return (static_cast<unsigned char>(AOctet) & 0xC0) != 0x80;
  });
  // A text of exactly KLongueurMaxMemoDemo characters is accepted.
  if (caracteres > KLongueurMaxMemoDemo) return {};
  auto& memos = TableDeBase<TXiMemoCours>(base);
  TChangementsLignesDemo lignes({&memos});
  DansTransactionDemo(base, [&] {
    // Old memos lose this week before the new one is added, so that the week does not end up with
    // two. A memo of weeks 5 and 6 rewritten for week 5 stays for week 6; one of week 5 alone is
    // deleted.
    for (const uint32_t numero : memos.MemosDeCoursDansDomaine(AEntree.Cours, AEntree.Domaine)) {
      TypeMemoCours memo = memos.Donnees(numero);
      memo.Domaine.EnleverDomaine(AEntree.Domaine);
      if (memo.Domaine.EstVide())
        memos.Supprimer(numero);
      else
        memos.Modifier(numero, memo);
    }
    // This leaves the lambda, not EcrireMemo: the removals above stand, and their commands are
    // still returned.
    if (texte.find_first_not_of(" \t\r\n") == std::string::npos) return;
    TypeMemoCours memo = memos.NouvelArticle();
    memo.Libelle = texte;
    memo.NumeroCours = AEntree.Cours;
    memo.Domaine = AEntree.Domaine;
    memos.Creer(memo);
  });
  return {lignes.Commandes(), {}};
}

// The room given to the lesson that week, in place of one of its rooms or beside them.
TResultatSaisieDemo ChangerSalle(const TEntreeCoursDemo& AEntree) {
  TBaseXiMrv& base = *AEntree.Base;
  const boost::json::object* element = TJSONUtilitaire::GetObjet(AEntree.Donnees, "salle");
  if (!element || !EstModifiable(base, AEntree, true)) return {};
  auto& salles = TableDeBase<TXiSalle>(base);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(base);
  // Looks at the links of the lesson in the entry, since no substitute has been made yet when the
  // checks run.
  const auto deLaLecon = [&](uint32_t ASalle) {
    return !liens
                .NumerosDeCoursEtRessourceDansDomaine(AEntree.Cours, TypeGenreRessource::Salle,
                                                      ASalle, AEntree.Domaine)
                .empty();
  };
  const uint32_t salle = LigneDeSaisieEssai(element, salles, AEntree.Cryptage.get());
  if (salle == 0 || deLaLecon(salle)) return {};
  uint32_t remplacee = 0;
  if (const boost::json::object* ancienne =
          TJSONUtilitaire::GetObjet(AEntree.Donnees, "salleRemplacee")) {
    remplacee = LigneDeSaisieEssai(ancienne, salles, AEntree.Cryptage.get());
    // A room to replace that is named but not held by the lesson refuses the change; it is not
    // taken as a plain addition.
    if (remplacee == 0 || !deLaLecon(remplacee)) return {};
  }
  // A room he may not book is not his to give.
  if (!EstSalleReservableDemo(base, salle, AEntree.Professeur))
    return RefusSaisieDemoFauteDeDroits();
  // A room that has another lesson there that week is not added: the data server says which.
  const TypeCours& lecon = TableDeBase<TXiCours>(base).Donnees(AEntree.Cours);
  if (!RessourceLibreDemo(base, TypeGenreRessource::Salle, salle, AEntree.Semaine, lecon.Place,
                          std::max<int64_t>(lecon.Duree, 1), AEntree.Cours)) {
    TResultatSaisieDemo refus;
    refus.MessagesErreur.emplace_back(boost::json::object{{"G", KErreurSaisieAjoutRessourceCours},
                                                          {"L", salles.Donnees(salle).Nom}});
    return refus;
  }
  auto& tableCours = TableDeBase<TXiCours>(base);
  TChangementsLignesDemo lignes(
      {&tableCours, &liens, &TableDeBase<TXiRelationCoursSubstitut>(base)});
  DansTransactionDemo(base, [&] {
    const uint32_t numero = LeconDeLaSemaine(base, AEntree.Cours, AEntree.Domaine);
    // The old room is looked for on the lesson of that week, so when a substitute was made the
    // original keeps its room. A link that covers further weeks loses this one, and is deleted
    // only when no week is left.
    if (remplacee != 0)
      for (const uint32_t ancien : liens.NumerosDeCoursEtRessourceDansDomaine(
               numero, TypeGenreRessource::Salle, remplacee, AEntree.Domaine)) {
        TypeRelationCoursRessource lien = liens.Donnees(ancien);
        lien.DomaineRelation.EnleverDomaine(AEntree.Domaine);
        if (lien.DomaineRelation.EstVide())
          liens.Supprimer(ancien);
        else
          liens.Modifier(ancien, lien);
      }
    LierDansSemaine(liens, numero, TypeGenreRessource::Salle, salle, AEntree.Domaine);
  });
  return {lignes.Commandes(), {}};
}

// The changes an entry may make, each with the right it asks for.
struct TChangementCours {
  const char* Cle;
  bool (*Droit)(const TypeAutorisationModeEnseignant&);
  TResultatSaisieDemo (*Appliquer)(const TEntreeCoursDemo&);
};
constexpr TChangementCours KChangementsCours[] = {
    {"place",
     [](const TypeAutorisationModeEnseignant& ADroits) {
       return ADroits.AutGestionSemaine.DeplacerMesCours;
     },
     Deplacer},
    {"professeurs",
     [](const TypeAutorisationModeEnseignant& ADroits) {
       return ADroits.AutGestionSemaine.AjouterProfMesCours;
     },
     AjouterProfesseurs},
    {"memo",
     [](const TypeAutorisationModeEnseignant& ADroits) {
       return ADroits.AutGestionSemaine.ModifierMemoMesCours;
     },
     EcrireMemo},
    {"salle",
     [](const TypeAutorisationModeEnseignant& ADroits) {
       return ADroits.AutGestionSemaine.ModifierSalleMesCours;
     },
     ChangerSalle}};

}  // namespace

TResultatSaisieDemo AppliquerCoursDemo(const boost::json::object& ARacine) {
  // The change the entry makes decides the right it asks for.
  const boost::json::object* donnees = TJSONUtilitaire::GetObjet(&ARacine, "donnees");
  // The order of the table matters when an entry holds several keys: the first match is applied
  // and the others are ignored, so "place" with "memo" is a move alone.
  for (const TChangementCours& changement : KChangementsCours) {
    if (!donnees || !donnees->contains(changement.Cle)) continue;
    // The result holds either a refusal, handed on as it is, or the entry as read.
    auto lue = LireEntreeCoursDemo(ARacine, changement.Droit);
    if (auto* refus = std::get_if<TResultatSaisieDemo>(&lue)) return std::move(*refus);
    return changement.Appliquer(std::get<TEntreeCoursDemo>(lue));
  }
  return {};
}

}  // namespace calvane
