#pragma once

// The teaching needs of next year's forecast: per aligned subject, the
// teacher wished for it and the one the distribution of services proposed,
// with the state of that distribution.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiAlignementMatierePrevisionnel;
class TXiDiscipline;
class TXiProfesseur;

enum TypeEtatServiceRepart : uint8_t { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
BOOST_DESCRIBE_ENUM(TypeEtatServiceRepart, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)

enum TypeCauseEchecRepart : uint8_t {
  ceInconnu,
  cePasDeProfPourMatiere,
  cePasDeProfPourNiveau,
  cePasDeProfPourDiscipline,
  ceProfAutoIncompatible,
  ceProfsIncompatibles,
  ceMemeProfPourCoursComplexe,
  ceIncompatibiliteIndispProfs,
  ceHSMaxProfAtteint,
  ceMaxClasseAtteintPourNiveau
};
BOOST_DESCRIBE_ENUM(TypeCauseEchecRepart, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau,
                    cePasDeProfPourDiscipline, ceProfAutoIncompatible, ceProfsIncompatibles,
                    ceMemeProfPourCoursComplexe, ceIncompatibiliteIndispProfs, ceHSMaxProfAtteint,
                    ceMaxClasseAtteintPourNiveau)

struct TypeProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroAlignementMatiere = 0;
  uint32_t NumeroProfSouhaite = 0;
  uint32_t NumeroProfPropose = 0;
  uint32_t NumeroDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService = NonAttribue;
  TypeCauseEchecRepart CauseEchec = ceInconnu;
  bool EstRattache = false;
  bool Desactive = false;
};
BOOST_DESCRIBE_STRUCT(TypeProfesseurPrevisionnel, (),
                      (Ident, NumeroAlignementMatiere, NumeroProfSouhaite, NumeroProfPropose,
                       NumeroDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec,
                       EstRattache, Desactive))

using TXiProfesseurPrevisionnel_Base = TXiMrv<TypeProfesseurPrevisionnel>;

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  CALVANE_CLASSE(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)

 public:
  static std::unique_ptr<TXiProfesseurPrevisionnel> CreerDansBase(TBaseXi& ABase);
  // Keeps the three tables for its whole life.
  TXiProfesseurPrevisionnel(TXiAlignementMatierePrevisionnel& AAlignementsMatiere,
                            TXiProfesseur& AProfesseurs, TXiDiscipline& ADisciplines);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ProfesseursPrevDAlignementMatiere(uint32_t AAlignementMatiere);
  // In (discipline, wished teacher, proposed teacher) order.
  std::vector<uint32_t> ProfesseursPrevDeDiscipline(uint32_t ADiscipline);
  // In index order (wished, proposed, aligned subject) and (proposed, wished, aligned subject).
  std::vector<uint32_t> ProfesseursPrevDeProfSouhaite(uint32_t AProfesseur);
  std::vector<uint32_t> ProfesseursPrevDeProfPropose(uint32_t AProfesseur);
  // 0 when the row is missing.
  uint32_t AlignementMatiereDeProfesseurPrev(uint32_t ANumero) const;
  // The subject of the row's aligned subject; 0 when either is missing.
  uint32_t MatiereDeProfesseurPrev(uint32_t ANumero) const;
  static void ReinitialiserRepartition(TypeProfesseurPrevisionnel& AArticle);
  static bool EstSansAlignementMatiere(const TypeProfesseurPrevisionnel& AArticle) {
    return AArticle.NumeroAlignementMatiere == 0;
  }

 private:
  TXiAlignementMatierePrevisionnel& FAlignementsMatiere;
  TXiProfesseur& FProfesseurs;
  TXiDiscipline& FDisciplines;
  TIndex* FIndexActifs;
  TIndex* FIndexAlignementMatiere;
  TIndex* FIndexSouhaite;
  TIndex* FIndexPropose;
  TIndex* FIndexDiscipline;
  TIndex* FIndexEtat;
};

}  // namespace calvane
