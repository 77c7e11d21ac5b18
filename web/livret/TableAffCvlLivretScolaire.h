#pragma once

// What the booklet displays, its request and its printing share: a pupil's, a class's and a
// competence item's figures per grading period, the cache of computed figures, the official
// headings of the courses of study and the generic headings of the teaching kinds.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notes/Note.h"
#include "schooldata/notes/TableauDeNotes.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TBaseXiMrv;

// The predefined grading periods (Trimestre1..3, Semestre1..2, the year) index the arrays below.
inline constexpr int kNombrePeriodesLivret = 6;
inline constexpr int kIndiceAnneeLivret = 5;

// A pupil's figures for one period; FEffectif -1 says the period is not filled.
class TypeInfosEleveLivret {
 public:
  TypeInfosEleveLivret() = default;
  TypeInfosEleveLivret(uint32_t ARangEleve, TypeNote AMoyenneEleve, std::string AAppreciation,
                       int32_t AEffectif)
      : FRangEleve(ARangEleve),
        FMoyenneEleve(AMoyenneEleve),
        FAppreciation(std::move(AAppreciation)),
        FEffectif(AEffectif) {}
  void Copie(const TypeInfosEleveLivret& ASource) { *this = ASource; }

  uint32_t FRangEleve = 0;
  TypeNote FMoyenneEleve = 0;
  uint32_t FNoAppreciation = 0;
  std::string FAppreciation;
  int32_t FEffectif = -1;
};

// A class's (or group's) figures for one period: the shares in percent, one decimal.
class TypeInfosRessource {
 public:
  TypeInfosRessource() = default;
  TypeInfosRessource(TypeNote AMoyenne, double AINF8, double ADE8A12, double ASUPA12,
                     const TypeTableauDeNotes& ATabMoyennes)
      : FMoyenne(AMoyenne),
        FINF8(AINF8),
        FDE8A12(ADE8A12),
        FSUPA12(ASUPA12),
        FTabMoyennes(ATabMoyennes) {}
  void Copie(const TypeInfosRessource& ASource) { *this = ASource; }

  TypeNote FMoyenne = 0;
  double FINF8 = 0;
  double FDE8A12 = 0;
  double FSUPA12 = 0;
  TypeTableauDeNotes FTabMoyennes;
};

// One competence item of a booklet teaching with the pupil's level (0: none).
class TypeInfosEvaluation {
 public:
  TypeInfosEvaluation(uint32_t ANumeroEnseignementLS, int32_t AEvaluation, std::string ALibelle,
                      uint32_t ARangAffichage)
      : FNumeroEnseignementLS(ANumeroEnseignementLS),
        FRangAffichage(ARangAffichage),
        FLibelle(std::move(ALibelle)),
        FEvaluation(AEvaluation) {}

  uint32_t FNumeroEnseignementLS = 0;
  uint32_t FRangAffichage = 0;
  std::string FLibelle;
  int32_t FEvaluation = 0;
};

// The value classes are held by value: an array owns its six objects, a copy never shares them.
using TypesInfosEleveLivret = std::array<TypeInfosEleveLivret, kNombrePeriodesLivret>;
using TypesInfosRessource = std::array<TypeInfosRessource, kNombrePeriodesLivret>;
// An item that cannot be read leaves its position empty.
using TypesInfosEvaluations = std::vector<std::unique_ptr<TypeInfosEvaluation>>;

struct TypeInfosCache {
  bool FAfficherMoyAnnuelles = true;
  uint32_t FNumeroEleve = 0;
  uint32_t FNumeroClasse = 0;
  uint32_t FNumeroService = 0;
  TypesInfosEleveLivret FTabInfosEleve;
  TypesInfosRessource FTabInfosClasse;
};

// The periods filled (FEffectif at least 0), one less when the yearly line is hidden and more
// than one is filled.
int32_t NombreDeLignesInfosCache(const TypeInfosCache& AInfos);
// "Trim1" .. "Sem2", "Année" of a period index (0..5).
std::string LibellePeriodeLivret(int32_t AIndice);
// The periods filled, the year included.
int32_t NombrePeriodesRemplies(const TypesInfosEleveLivret& AInfos);

// The figures computed for (class, service, pupil) in one request or print run, so that a
// second display does not compute them again. Rows count from 1; nothing is persisted.
class TXiTypeInfosCache {
 public:
  // The row of the triple, 0 when absent.
  uint32_t ChercherInfos(uint32_t AClasse, uint32_t AService, uint32_t AEleve) const;
  // The rows of the pair, any pupil, by pupil.
  std::vector<uint32_t> ListerInfos(uint32_t AClasse, uint32_t AService) const;
  // A new row of the triple (yearly line shown, periods not filled), or the existing one.
  uint32_t NouvelArticle(uint32_t AClasse, uint32_t AService, uint32_t AEleve);
  TypeInfosCache& Article(uint32_t ANumero) { return FArticles.at(ANumero - 1); }
  const TypeInfosCache& Article(uint32_t ANumero) const { return FArticles.at(ANumero - 1); }
  uint32_t NombreArticles() const { return static_cast<uint32_t>(FArticles.size()); }

 private:
  std::vector<TypeInfosCache> FArticles;
  std::map<std::tuple<uint32_t, uint32_t, uint32_t>, uint32_t> FIndex;
};

// The official headings of the booklet, per course of study of the base and teaching kind.
// Built once from the base's national presets; lives for one request or print run.
class TGestionnaireDicoDestitres {
 public:
  explicit TGestionnaireDicoDestitres(TBaseXiMrv& ABaseXiMrv);
  // Empty when the course of study has no entry or the entry no heading for the kind.
  std::string GetTitreDeFiliereEtGenreEnseignement(uint32_t AFiliere,
                                                   TypeGenreEnseignement AGenre) const;
  bool EstVide() const { return FDico.empty(); }
  // The heading of the kind in the series of a course of study's origin; an origin of no
  // series reads as the first year of S.
  static std::string TitreDOrigineEtGenre(TypeOrigineCreationFiliere AOrigine,
                                          TypeGenreEnseignement AGenre);

 private:
  std::map<uint32_t, std::array<std::string, 9>> FDico;
};

class TUtilitaireAffichageLivretScolaire {
 public:
  TUtilitaireAffichageLivretScolaire() = delete;
  static std::string LibelleGeneriqueDeTypeEnseignement(TypeGenreEnseignement AGenre);
  // EnsAutres has no short form: its full heading.
  static std::string AbreviationDeTypeEnseignement(TypeGenreEnseignement AGenre);
};

}  // namespace calvane
