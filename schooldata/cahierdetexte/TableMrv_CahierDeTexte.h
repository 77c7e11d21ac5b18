#pragma once

// The homework books of courses, and the categories of their entries (six of
// them built in).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/ChampsMrv.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiCours;
class TXiDetachementCDT;

struct TypeCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeDomaine Domaine;
  bool Publie = false;
  std::string CommentairePrive;
  uint32_t NumeroDetachementCDT = 0;
};
BOOST_DESCRIBE_STRUCT(TypeCahierDeTexte, (),
                      (Ident, NumeroCours, Domaine, Publie, CommentairePrive, NumeroDetachementCDT))

class TXiCahierDeTexte : public TXiMrv<TypeCahierDeTexte> {
  CALVANE_CLASSE(TXiCahierDeTexte, TXiMrv<TypeCahierDeTexte>)

 public:
  static std::unique_ptr<TXiCahierDeTexte> CreerDansBase(TBaseXi& ABase);
  TXiCahierDeTexte(TXiCours& ACours, TXiDetachementCDT& ADetachements);

  // The course and the detached lesson, each 0 or a live row: a course is deleted only
  // once its entries are detached.
  void DeclarerReferencements() override;

  // The course's entries, by weeks; none for course 0.
  std::vector<uint32_t> CahiersDeCours(uint32_t ACours);
  // Those whose weeks meet ADomaine; none for a course that is not live.
  std::vector<uint32_t> CahiersDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  // The entries of neither a course nor a detached lesson, by row number.
  std::vector<uint32_t> CahiersSansCoursNiDetachement() const;
  // 0 when missing.
  uint32_t NumeroCours(uint32_t ACahier) const;
  uint32_t NumeroDetachementCDT(uint32_t ACahier) const;
  // The entry of the course for exactly that one week; 0 for course 0, a
  // course that is not live, or when none (an entry over several weeks is never found).
  uint32_t CahierDeCoursEtSemaine(uint32_t ACours, int32_t ASemaine);
  // The first week of the entry; 0 when missing.
  int32_t Semaine(uint32_t ACahier) const;
  // An entry of a detached lesson rather than of a course.
  bool EstDetache(uint32_t ACahier) const;
  // True, with its detached lesson, for an entry of a detached lesson; false and 0 otherwise.
  bool DetachementDeCahier(uint32_t ACahier, uint32_t& ADetachement) const;
  // The entries of the detached lesson.
  std::vector<uint32_t> CahiersDeDetachement(uint32_t ADetachement);

 private:
  TXiCours& FCours;
  TXiDetachementCDT& FDetachements;
  TIndex* FIndexCours;
  TIndex* FIndexDetachement;
};

enum TypeOrigineCreationCategorieCahierDeTexte : uint8_t {
  OCCCDT_Utilisateur,
  OCCCDT_Pre_Cours,
  OCCCDT_Pre_Correction,
  OCCCDT_Pre_Devoir,
  OCCCDT_Pre_Interro,
  OCCCDT_Pre_TD,
  OCCCDT_Pre_TP
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationCategorieCahierDeTexte, OCCCDT_Utilisateur, OCCCDT_Pre_Cours,
                    OCCCDT_Pre_Correction, OCCCDT_Pre_Devoir, OCCCDT_Pre_Interro, OCCCDT_Pre_TD,
                    OCCCDT_Pre_TP)

struct TypeCategorieCahierDeTexte {
  uint32_t Ident = 0;
  TypeOrigineCreationCategorieCahierDeTexte OrigineCreation = OCCCDT_Utilisateur;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeCategorieCahierDeTexte, (), (Ident, OrigineCreation, Libelle))

class TXiCategorieCahierDeTexte : public TXiMrv<TypeCategorieCahierDeTexte> {
  CALVANE_CLASSE(TXiCategorieCahierDeTexte, TXiMrv<TypeCategorieCahierDeTexte>)

 public:
  TXiCategorieCahierDeTexte();
  // Each built-in category exists once; the users' are outside that rule.
  int32_t EstPredefinie(const TypeCategorieCahierDeTexte& ACategorie) const {
    return ACategorie.OrigineCreation == OCCCDT_Utilisateur ? modeNonIndexe : modeUnique;
  }
  // Only a user's category may be changed or deleted.
  bool EstModifiable(uint32_t ACategorie) const;
  bool EstSupprimable(uint32_t ACategorie) const { return EstModifiable(ACategorie); }
  bool ArticleModifiable(uint32_t ANumero) override { return EstModifiable(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
  // Empty when missing.
  std::string Libelle(uint32_t ACategorie) const;
  // 0 when none.
  uint32_t CategorieDOrigine(TypeOrigineCreationCategorieCahierDeTexte AOrigine);
  uint32_t CategorieDeLibelle(const std::string& ALibelle);

 private:
  TIndex* FIndexOrigine;
  TIndex* FIndexLibelle;
};

}  // namespace calvane
