/*
 * Reduces a subject's label to a key and builds the dictionary that gives such keys their labels.
 * NormaliserLibelleMatiere trims the label, then lets the fixed rules replace it.
 * RemplirDictMatieres starts from the predefined labels and adds the records of a dBase file,
 * whose usual path comes from CheminFichierMatieres. A missing file is not an error: the
 * predefined labels are returned alone.
 */
#include "services/structure/LibellesMetaMatieres.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string_view>

#include "platform/fichiers/Arborescence.h"
#include "services/administration/DBase.h"

namespace calvane {

namespace {

// Used both as key and as value by RemplirDictMatieres. They go in before the file is read, so a
// record cannot replace one of them.
constexpr std::string_view kLibellesPredefinis[] = {"FRANÇAIS",
                                                    "MATHÉMATIQUES",
                                                    "LV1",
                                                    "SVT",
                                                    "PHYSIQUE-CHIMIE",
                                                    "EPS",
                                                    "ARTS PLASTIQUES",
                                                    "ÉDUCATION MUSICALE",
                                                    "TECHNOLOGIE",
                                                    "LV2",
                                                    "LATIN",
                                                    "GREC",
                                                    "LANGUE RÉGIONALE",
                                                    "HISTOIRE-GÉOGRAPHIE",
                                                    "ÉDUCATION CIVIQUE",
                                                    "SCIENCES PHYSIQUES",
                                                    "PRÉVENTION SANTÉ ENVIRONNEMENT",
                                                    "ÉDUCATION ARTISTIQUE",
                                                    "HIST-GÉO-ED.CIVIQUE",
                                                    "ÉCONOMIE FAMILIALE ET SOCIALE",
                                                    "ÉDUCATION SOCIO-CULTURELLE",
                                                    "SCIENCES ET TECHNOLOGIE",
                                                    "TECHNO. SCIENCES. DEC. VIE PRO.",
                                                    "DÉCOUV. PROFESSION. 6H",
                                                    "DÉCOUV. PROFESSION. 3H",
                                                    "VIE SCOLAIRE",
                                                    "B2I",
                                                    "NIVEAU A2 EN LANGUE ÉTRANGÈRE",
                                                    "NIVEAU A2 EN LANGUE RÉGIONALE",
                                                    "HISTOIRE DES ARTS"};
// Ties the array to the count given in the header: adding or removing a label stops the build
// until both are updated.
static_assert(std::size(kLibellesPredefinis) == 30);

// Debut wants the mark at the very start of the label, Contient accepts it anywhere.
enum class TypeTest { Debut, Contient };

// An initializer_list does not own its elements. Those of kRegles last because the rules are
// written in place in a namespace-scope array; a rule built in a function and copied out would
// point at dead storage.
struct TRegleLibelle {
  TypeTest Test;
  std::initializer_list<std::string_view> Marques;
  std::string_view Cle;
};

// In order: a later match replaces the key of an earlier one.
const TRegleLibelle kRegles[] = {
    {TypeTest::Debut, {"FRANCAIS", "Français", "Francais", "français", "francais"}, "FRANCAIS"},
    {TypeTest::Debut, {"MATH", "Math", "math"}, "MATHEMATIQUES"},
    {TypeTest::Contient, {"LV1", "lv1"}, "LV1"},
    {TypeTest::Contient, {"LV2", "lv2"}, "LV2"},
    {TypeTest::Contient, {"LV3", "lv3"}, "LV3"},
    {TypeTest::Contient, {"chimie", "CHIMIE"}, "PHYSIQUE-CHIMIE"},
    {TypeTest::Contient, {"techno", "TECHNO", "technologie", "TECHNOLOGIE"}, "TECHNOLOGIE"},
};

// One mark is enough. The comparison is byte for byte, which is why the rules spell out several
// cases and accents.
bool Satisfait(const TRegleLibelle& ARegle, std::string_view ALibelle) {
  for (const std::string_view marque : ARegle.Marques)
    if (ARegle.Test == TypeTest::Debut ? ALibelle.starts_with(marque)
                                       : ALibelle.find(marque) != std::string_view::npos)
      return true;
  return false;
}

// Blanks and control characters, everything up to the space.
std::string Rogner(const std::string& ATexte) {
  // The casts to unsigned char matter: where char is signed, the bytes of an accented UTF-8 letter
  // are negative and would be trimmed as blanks. A text made only of blanks gives an empty string.
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  return ATexte.substr(debut, fin - debut);
}

}  // namespace

std::string NormaliserLibelleMatiere(const std::string& ALibelle) {
  std::string cle = Rogner(ALibelle);
  // The loop does not stop at a match, so the order of kRegles decides. "Physique-chimie techno"
  // first gets "PHYSIQUE-CHIMIE", then "TECHNOLOGIE", which is returned. The rules see the
  // untrimmed label: "Maths" gives "MATHEMATIQUES", but with a leading space it matches no rule
  // and gives "Maths".
  for (const TRegleLibelle& regle : kRegles)
    if (Satisfait(regle, ALibelle)) cle = regle.Cle;
  return cle;
}

std::map<std::string, std::string> RemplirDictMatieres(const std::string& AChemin) {
  std::map<std::string, std::string> dictionnaire;
  for (const std::string_view libelle : kLibellesPredefinis)
    dictionnaire.emplace(std::string(libelle), std::string(libelle));
  std::error_code code;
  // The error_code overload makes a missing or unreachable path answer false instead of throwing.
  if (AChemin.empty() || !std::filesystem::is_regular_file(AChemin, code)) return dictionnaire;
  // Binary mode, because a dBase file is not text and a line-end translation would shift its
  // bytes.
  std::ifstream flux(AChemin, std::ios::binary);
  if (!flux) return dictionnaire;
  // Only EDBError is absorbed; another exception passes to the caller and the dictionary is lost.
  try {
    TFichierDBase_ fichier(flux, AChemin);
    TActionLectureArticleDBaseCallBack action([&](TFichierDBase_& AFichier) {
      std::string matiere;
      std::string court;
      LireChaine(AFichier, "MAT", matiere, true);
      LireChaine(AFichier, "COURT", court, true);
      // emplace leaves an existing key alone, so the first record for a subject wins. A record
      // "LV1" with the short label "Anglais" changes nothing, as "LV1" is predefined.
      if (!court.empty()) dictionnaire.emplace(matiere, court);
      return false;
    });
    fichier.ParcourirArticles(action);
  } catch (const EDBError&) {
    // An unreadable file gives no labels; those read before the fault stay.
  }
  return dictionnaire;
}

std::string CheminFichierMatieres() {
  const std::string programme = arborescence::CheminProgramme();
  // An empty program path gives an empty result, which RemplirDictMatieres takes as no file.
  if (programme.empty()) return {};
  return (std::filesystem::path(programme).parent_path() / "Matieres.dbf").string();
}

}  // namespace calvane
