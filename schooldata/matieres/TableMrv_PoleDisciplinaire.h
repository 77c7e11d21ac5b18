#pragma once

// The subject poles that gather teachers (artistic, literary, scientific...),
// each with its coordinating teacher; the empty pole stands for "no pole".

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;

enum TypeOrigineCreationPoleDisciplinaire : uint8_t {
  OCPD_Utilisateur,
  OCPD_Vide,
  OCPD_Expl_Artistique,
  OCPD_Expl_Litteraire,
  OCPD_Expl_Scientifique
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationPoleDisciplinaire, OCPD_Utilisateur, OCPD_Vide,
                    OCPD_Expl_Artistique, OCPD_Expl_Litteraire, OCPD_Expl_Scientifique)

struct TypePoleDisciplinaire {
  uint32_t Ident = 0;
  TypeOrigineCreationPoleDisciplinaire OrigineCreation = OCPD_Utilisateur;
  std::string Libelle;
  uint32_t NumeroCoordinateur = 0;
};
BOOST_DESCRIBE_STRUCT(TypePoleDisciplinaire, (),
                      (Ident, OrigineCreation, Libelle, NumeroCoordinateur))
TReferences<TReference<&TypePoleDisciplinaire::NumeroCoordinateur, TXiProfesseur, false>>
ReferencesArticle(const TypePoleDisciplinaire*);

// The empty pole (NumeroPoleVide, once its initial row is made) neither
// changes nor goes; the predefined poles are found by their origin.
class TXiPoleDisciplinaire : public TXiMrv<TypePoleDisciplinaire> {
  CALVANE_CLASSE(TXiPoleDisciplinaire, TXiMrv<TypePoleDisciplinaire>)

 public:
  explicit TXiPoleDisciplinaire(TXiProfesseur& AProfesseurs);
  static std::unique_ptr<TXiPoleDisciplinaire> CreerDansBase(TBaseXi& ABase);

  void DeclarerReferencements() override;
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != NumeroPoleVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != NumeroPoleVide; }
  void Vider() override;
  void Assigner(const TXiPoleDisciplinaire& AAutre) { NumeroPoleVide = AAutre.NumeroPoleVide; }

  // 0 when none, and for the user origin.
  uint32_t PoleDOrigine(TypeOrigineCreationPoleDisciplinaire AOrigine) const;
  uint32_t PoleDeLibelle(const std::string& ALibelle) const;
  std::vector<uint32_t> PolesDeCoordinateur(uint32_t AProfesseur) const;
  bool ModifierOrigineCreation(uint32_t ANumero, TypeOrigineCreationPoleDisciplinaire AOrigine);

  // The row of origin OCPD_Vide; 0 until the base's initial rows are made.
  uint32_t NumeroPoleVide = 0;

 private:
  int32_t PredicatOriginePole(const TypePoleDisciplinaire& APole) const;

  TXiProfesseur& FProfesseurs;
  TIndex* FIndexLibelle;
  TIndex* FIndexCoordinateur;
  TIndex* FIndexOrigine;
};

}  // namespace calvane
