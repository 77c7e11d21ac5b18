/*
 * Builds names for class parts, partitions and groups in two stages: a pattern is composed from
 * weighted fragments, then a loop tries candidates until one is free. ProposerNomPartie and
 * TFactNomGroupes produce patterns, which may still end in a marker; NomPartieUnique consumes such
 * a marker and numbers the name within a partition. CreerPartitionNommee runs its own loop and
 * creates the partition as well. AjusterFragments does the fitting for the patterns, and
 * Desambiguiser builds the retries for both loops.
 */
#include "services/cours/UtilitaireMrv_NommagePartie.h"

#include <algorithm>
#include <utility>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Casse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/parametres/ParametresRessources.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/classes/ServicePartition.h"

namespace calvane {

namespace {

constexpr int32_t kLongueurNomPartie = 16;
constexpr int32_t kLongueurNomGroupe = 20;
// Bounds both search loops, so that a name that never comes free ends in an exception.
constexpr int32_t kEssaisMax = 1000;

int32_t Longueur(const std::string& ATexte) {
  return LongueurUtf16(ATexte);
}

// The first AMax UTF-16 code units of the text.
std::string Gauche(const std::string& ATexte, int32_t AMax) {
  if (AMax <= 0) return {};
  const std::u16string texte = Utf8VersUtf16(ATexte);
  // A text that fits is returned as it came, without being converted back.
  if (static_cast<int32_t>(texte.size()) <= AMax) return ATexte;
  return Utf16VersUtf8(texte.substr(0, static_cast<size_t>(AMax)));
}

// Comparing bytes is enough because the markers are plain ASCII. The size test comes first, as
// size() - 2 would wrap on a shorter text.
bool FinitPar(const std::string& ATexte, const char* AMarqueur) {
  return ATexte.size() >= 2 && ATexte.compare(ATexte.size() - 2, 2, AMarqueur) == 0;
}

bool EstDedoublement(TypeGenreGenerationAutomatiquePartie AGenre) {
  return AGenre == GAPDedoublement || AGenre == GAPFillesGarcons || AGenre == GAPDedoublementManuel;
}

// Empty when the class table or the class is missing; the class fragment then simply takes no
// room.
std::string NomClasse(TBaseXi& ABase, uint32_t AClasse) {
  auto* classes = TableDeBaseSiPresente<TXiClasse>(ABase);
  return classes && classes->ArticleExiste(AClasse) ? classes->Donnees(AClasse).Nom : std::string();
}

// The first character shared by every non-empty text; ADefaut when two differ or none has one.
std::string PremierCaractereCommun(const std::vector<std::string>& ATextes,
                                   const std::string& ADefaut) {
  // Only the first UTF-16 unit counts, and case matters: "6A" and "6B" give "6", while "6A" and
  // "5B" give ADefaut.
  std::u16string commun;
  for (const std::string& texte : ATextes) {
    const std::u16string utf16 = Utf8VersUtf16(texte);
    if (utf16.empty()) continue;
    if (commun.empty())
      commun = utf16.substr(0, 1);
    else if (utf16[0] != commun[0])
      return ADefaut;
  }
  return commun.empty() ? ADefaut : Utf16VersUtf8(commun);
}

}  // namespace

TypeFragment CreerFragment(std::string ATexte, int32_t AMin, int32_t APrioriteTroncage) {
  return TypeFragment{std::move(ATexte), AMin, APrioriteTroncage};
}

// Example with a maximum of 16: "TERMINALE S1" (minimum 2, priority 1), "GROUPE" (minimum 1,
// priority 3) and "&#" (priority -1) total 20. The excess of 4 comes wholly off the first
// fragment, leaving 8 units, and the result is "TERMINALGROUPE&#".
std::string AjusterFragments(int32_t ALongueurMax, std::vector<TypeFragment> AFragments) {
  std::vector<int32_t> longueurs;
  int32_t total = 0;
  int32_t prioriteMax = -1;
  for (const TypeFragment& fragment : AFragments) {
    longueurs.push_back(Longueur(fragment.Str));
    total += longueurs.back();
    prioriteMax = std::max(prioriteMax, fragment.PrioriteTroncage);
  }
  int32_t exces = total - ALongueurMax;
  // Starting at 0 is what protects fragments of priority -1. A total that already fits gives an
  // excess of zero or less, and nothing is cut.
  for (int32_t priorite = 0; exces > 0 && priorite <= prioriteMax; ++priorite) {
    // Of the fragments sharing a priority, the last one is shortened.
    int32_t choisi = -1;
    for (size_t i = 0; i < AFragments.size(); ++i)
      if (AFragments[i].PrioriteTroncage == priorite) choisi = static_cast<int32_t>(i);
    if (choisi < 0) continue;
    // A fragment already shorter than its minimum has no margin; without the floor at 0 its
    // negative margin would raise the excess.
    const int32_t marge = std::max(0, longueurs[choisi] - AFragments[choisi].Min);
    const int32_t retire = std::min(marge, exces);
    longueurs[choisi] -= retire;
    exces -= retire;
  }
  std::string resultat;
  for (size_t i = 0; i < AFragments.size(); ++i)
    resultat += Gauche(AFragments[i].Str, longueurs[i]);
  return resultat;
}

// The prefix has priority 3, so ProposerNomPartie shortens the class (1) and the subject (2)
// before it. The marker is never cut, since losing one of its two characters would stop
// NomPartieUnique from recognising it.
void DecouperPatron(const std::string& APatron, TypeFragment& APrefixe, TypeFragment& AMarqueur) {
  if (FinitPar(APatron, "&#") || FinitPar(APatron, "&&")) {
    APrefixe = CreerFragment(APatron.substr(0, APatron.size() - 2), 1, 3);
    AMarqueur = CreerFragment(APatron.substr(APatron.size() - 2), -1, -1);
  } else {
    APrefixe = CreerFragment(APatron, 1, 3);
    AMarqueur = CreerFragment("", -1, -1);
  }
}

std::string Desambiguiser(std::string& ABase, int32_t ACompteur, bool ANumerique,
                          int32_t ALongueurMax) {
  // The underscore is added to the caller's own string, so later tries keep it: "GR" gives "GR_1",
  // then "GR_2". A caller that starts at 2 never gets one.
  if (ACompteur == 1) ABase += "_";
  std::string suffixe;
  if (ACompteur != -1)
    suffixe = ANumerique ? std::to_string(ACompteur)
                         : Utf16VersUtf8(std::u16string(1, static_cast<char16_t>(64 + ACompteur)));
  const int32_t longueur = Longueur(suffixe);
  if (longueur > ALongueurMax) throw ENommagePartie("Pas assez de place pour désambiguïser un nom");
  // Room is taken from the base and never from the suffix, which is what tells the candidates
  // apart. With a maximum of 12, "ABCDEFGHIJKL_" and try 10 give "ABCDEFGHIJ10".
  return Gauche(ABase, ALongueurMax - longueur) + suffixe;
}

// The first candidates by pattern: "GR&#" tries "GR1" then "GR2", "GR&&" tries "GRA" then "GRB", a
// plain "GR" tries "GR", "GR_1", "GR_2", and an empty pattern tries "_1" then "_2". The class
// number is not used; names are compared within the partition only.
std::string NomPartieUnique(TBaseXi& ABase, const std::string& APatron, uint32_t,
                            uint32_t APartition) {
  std::string base;
  std::string candidat;
  bool numerique = true;
  int32_t compteur = 1;
  if (APatron.empty()) {
    base = "_";
    candidat = "_1";
  } else if (FinitPar(APatron, "&#")) {
    base = APatron.substr(0, APatron.size() - 2);
    candidat = base + "1";
  } else if (FinitPar(APatron, "&&")) {
    base = APatron.substr(0, APatron.size() - 2);
    candidat = base + "A";
    numerique = false;
  } else {
    base = APatron;
    candidat = APatron;
    // The bare name was try 0, so the first clash gives try 1 and brings in the underscore.
    compteur = 0;
  }
  // A marked pattern starts at 1, so its base never takes the "_" of the first clash.
  auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(ABase);
  int32_t essais = 0;
  // Without a table of parts nothing can clash, and the first candidate is returned.
  while (parties && parties->PartieDeNom(APartition, candidat) != 0) {
    if (++essais > kEssaisMax) throw ENommagePartie("Impossibilite répétée de créer des parties");
    candidat = Desambiguiser(base, ++compteur, numerique, kLongueurNomPartie);
  }
  return candidat;
}

uint32_t CreerPartitionNommee(TBaseXi& ABase, const std::string& ANom, uint32_t AClasse,
                              TypeGenreGenerationAutomatiquePartie AGenre, bool AGAEV) {
  constexpr int32_t kLongueurNomPartition = 12;
  const TRef<IServicePartition> service = ServiceDeBase<IServicePartition>(&ABase);
  if (!service) throw Exception("Service non recensé " + IServicePartition::IID.Texte());
  auto& partitions = TableDeBase<TXiPartition>(ABase);
  // The base keeps the whole name, as Desambiguiser does its own shortening for each suffix.
  std::string base = ANom;
  std::string candidat = ANom.substr(0, kLongueurNomPartition);
  int32_t compteur = 0;
  for (int32_t essais = 0;; ++essais) {
    if (essais > kEssaisMax) throw ENommageRessource("Impossibilite répétée de créer des groupes");
    // Names already known in the class are skipped without calling the service. For the others the
    // service has the last word, and both a refusal by exception and a result of 0 lead to the
    // next number.
    if (partitions.PartitionDeNom(AClasse, candidat) == 0) {
      uint32_t cree = 0;
      try {
        service->Creer(candidat, AClasse, AGenre, AGAEV, cree);
      } catch (const EExceptionSerialisable&) {
        // Drops any number the service may have set before it threw, so that it is not returned as
        // a created partition.
        cree = 0;
      }
      if (cree != 0) return cree;
    }
    candidat = Desambiguiser(base, ++compteur, true, kLongueurNomPartition);
  }
}

std::string CodeCourtMatiere(TBaseXi& ABase, uint32_t AMatiere) {
  auto* matieres = TableDeBaseSiPresente<TXiMatiere>(ABase);
  if (!matieres || AMatiere == 0 || !matieres->ArticleExiste(AMatiere)) return {};
  const TypeMatiere& matiere = matieres->Donnees(AMatiere);
  // The fallback to the first six units of the label applies only to a subject without a code.
  return matiere.Code.empty() ? Gauche(matiere.Libelle, 6) : matiere.Code;
}

std::string LibelleCourtMatiere(TBaseXi& ABase, uint32_t AMatiere) {
  auto* matieres = TableDeBaseSiPresente<TXiMatiere>(ABase);
  if (!matieres || AMatiere == 0 || !matieres->ArticleExiste(AMatiere)) return {};
  return Gauche(matieres->Donnees(AMatiere).Libelle, 6);
}

std::string ProposerNomPartie(TBaseXi& ABase, uint32_t AClasse,
                              TypeGenreGenerationAutomatiquePartie AGenre,
                              const std::string& ATexte, bool AUtiliserLibelle, uint32_t AMatiere) {
  // Without the resource settings the pattern is empty, which NomPartieUnique would turn into
  // "_1".
  const auto* parametres = ParametresDeBaseSiPresent<TParametresRessources>(ABase);
  if (!parametres) return {};
  const bool dedoublement = EstDedoublement(AGenre);
  const bool prefixerClasse = dedoublement ? parametres->GetPrefixerPartiesDblAvecClasse()
                                           : parametres->GetPrefixerPartieAvecClasse();
  // The class gives way first, down to two units. When the setting is off, an empty fragment holds
  // its place, so the lists below keep the same shape.
  const TypeFragment classe =
      prefixerClasse ? CreerFragment(NomClasse(ABase, AClasse), 2, 1) : CreerFragment("", 0, -1);
  TypeFragment prefixe;
  TypeFragment marqueur;
  DecouperPatron(
      dedoublement ? parametres->GetSuffixePartiesDbl() : parametres->GetPrefixePartieStd(),
      prefixe, marqueur);
  switch (AGenre) {
    case GAPDedoublement:
    case GAPFillesGarcons:
    case GAPDedoublementManuel:
      return AjusterFragments(kLongueurNomPartie, {classe, prefixe, marqueur});
    case GAPMatiere:
      if (!parametres->GetPrefixerPartieAvecMatiere())
        return AjusterFragments(kLongueurNomPartie, {classe, prefixe, marqueur});
      // The subject stands between class and prefix and is cut after the class: "3A", "MATHS",
      // "GR" and "&#" give "3AMATHSGR&#".
      return AjusterFragments(kLongueurNomPartie,
                              {classe,
                               CreerFragment(AUtiliserLibelle ? LibelleCourtMatiere(ABase, AMatiere)
                                                              : CodeCourtMatiere(ABase, AMatiere),
                                             2, 2),
                               prefixe, marqueur});
    case GAPAutre:
    case GAPCalvaneNonGAEV:
    case GACalvaneGAEV:
      if (!parametres->GetPrefixerPartieAvecMatiere())
        return AjusterFragments(kLongueurNomPartie, {classe, prefixe, marqueur});
      // These kinds take the caller's text where the previous one looks up a subject, under the
      // same setting.
      return AjusterFragments(kLongueurNomPartie,
                              {classe, CreerFragment(ATexte, 2, 2), prefixe, marqueur});
    // No name is proposed for these kinds; they fall through to the empty result.
    case GAPAucun:
    case GAPUnTiersDeuxTiers:
    case GAPSconet:
      break;
  }
  return {};
}

// Duplicates are kept: a class with two parts among the resources is listed twice.
std::vector<uint32_t> TFactNomGroupes::ClassesConcernees() const {
  std::vector<uint32_t> classes = FRessources[TypeGenreRessource::Classe].Items();
  if (auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(FBase))
    for (uint32_t partie : FRessources[PartieDivision])
      classes.push_back(parties->Donnees(partie).NumeroClasse);
  return classes;
}

void TFactNomGroupes::ProposerNomGroupe(TBaseXi& ABase, const TypeEnsemblesRessources& ARessources,
                                        std::string& ANom, const std::string& AStrMatiere) {
  TFactNomGroupes fabrique(ABase, ARessources);
  fabrique.FStrCodeMatiere = AStrMatiere;
  const TypeEnsembleCardinal& classes = ARessources[TypeGenreRessource::Classe];
  const TypeEnsembleCardinal& parties = ARessources[PartieDivision];
  std::string nom;
  // A single class or a single part gives its own name, without a marker. Any other mix goes
  // through the configured pattern.
  if (classes.Count() == 1 && parties.Count() == 0) {
    nom = AjusterFragments(kLongueurNomGroupe,
                           {CreerFragment(NomClasse(ABase, classes.GetVal(0)), 2, 1)});
  } else if (classes.Count() == 0 && parties.Count() == 1) {
    auto& tableParties = TableDeBase<TXiPartieDeClasse>(ABase);
    const TypePartieDeClasse& partie = tableParties.Donnees(parties.GetVal(0));
    const std::string nomClasse = NomClasse(ABase, partie.NumeroClasse);
    nom = partie.Nom;
    // The class name is put in front only when the part does not already start with it, ignoring
    // case. For class "3A", part "GR1" becomes "3A_GR1" while "3aGR1" is kept. An empty class name
    // always matches, so nothing is added.
    if (EnMajuscules(Gauche(nom, Longueur(nomClasse))) != EnMajuscules(nomClasse))
      nom = AjusterFragments(kLongueurNomGroupe,
                             {CreerFragment(nomClasse, 2, 1), CreerFragment("_", 0, -1),
                              CreerFragment(partie.Nom, 2, 2)});
  } else {
    nom = fabrique.Composer();
  }
  // Covers missing settings as well as fragments that are all empty.
  if (nom.empty()) nom = "_";
  ANom = EnMajuscules(nom);
}

std::string TFactNomGroupes::Composer() {
  FChaineCommuneParDefaut = "M";
  auto* parties = TableDeBaseSiPresente<TXiPartieDeClasse>(FBase);
  auto* partitions = TableDeBaseSiPresente<TXiPartition>(FBase);
  // The subject is left out only when there is no whole class and the parts all come from a split
  // or from a girls/boys division. One part of another kind brings it back.
  FSansMatiere = FRessources[TypeGenreRessource::Classe].Count() == 0;
  if (FSansMatiere && parties && partitions)
    for (uint32_t partie : FRessources[PartieDivision]) {
      const TypeGenreGenerationAutomatiquePartie genre =
          partitions->Donnees(parties->Donnees(partie).NumeroPartition).GenerationAutomatique;
      if (genre != GAPDedoublement && genre != GAPFillesGarcons) FSansMatiere = false;
    }
  const auto* parametres = ParametresDeBaseSiPresent<TParametresRessources>(FBase);
  if (!parametres) return {};
  auto* classes = TableDeBaseSiPresente<TXiClasse>(FBase);
  auto* niveaux = TableDeBaseSiPresente<TXiNiveau>(FBase);
  std::vector<std::string> libellesNiveaux;
  std::vector<std::string> nomsClasses;
  std::vector<std::string> suffixes;
  for (uint32_t classe : ClassesConcernees()) {
    if (!classes || !classes->ArticleExiste(classe)) continue;
    const TypeClasse& article = classes->Donnees(classe);
    nomsClasses.push_back(article.Nom);
    suffixes.push_back(article.SuffixePourGroupe);
    if (niveaux && niveaux->ArticleExiste(article.NumeroNiveau))
      libellesNiveaux.push_back(niveaux->Donnees(article.NumeroNiveau).Libelle);
  }
  // Sorting makes the name independent of the order in which the resources were added.
  std::sort(suffixes.begin(), suffixes.end());
  std::string parClasse;
  for (const std::string& suffixe : suffixes) parClasse += suffixe;

  std::vector<TypeFragment> fragments;
  // The settings choose what stands at each of the four ranks, and the fragments are joined in
  // that order. When the name is too long, the priorities cut the class suffixes first, then the
  // subject code, then the configured suffix.
  for (int32_t rang = 0; rang < 4; ++rang) switch (parametres->GetPaternNomGroupe(rang)) {
      case eongVide:
        fragments.push_back(CreerFragment("", -1, -1));
        break;
      case eongNiveau:
        fragments.push_back(
            CreerFragment(PremierCaractereCommun(libellesNiveaux, FChaineCommuneParDefaut), 1, -1));
        break;
      case eongClasse:
        // One character at most against a minimum of 2, so this fragment is never shortened
        // despite its priority.
        fragments.push_back(
            CreerFragment(PremierCaractereCommun(nomsClasses, FChaineCommuneParDefaut), 2, 1));
        break;
      case eongCodeMatiere:
        fragments.push_back(CreerFragment(FSansMatiere ? "" : FStrCodeMatiere, 2, 3));
        break;
      case eongSuff:
        fragments.push_back(CreerFragment(parametres->GetSuffixeNomGroupe(), 1, 4));
        break;
      case eongNumABC:
        fragments.push_back(CreerFragment("&&", -1, -1));
        break;
      case eongNum123:
        fragments.push_back(CreerFragment("&#", -1, -1));
        break;
      case eongNumParClasse:
        fragments.push_back(CreerFragment(parClasse, 2, 2));
        break;
    }
  return AjusterFragments(kLongueurNomGroupe, std::move(fragments));
}

void EnregistrerExceptionsNommagePartie() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<ENommagePartie>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<ENommageRessource>();
}

}  // namespace calvane
