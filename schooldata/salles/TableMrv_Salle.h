#pragma once

// Rooms, timetable resources of kind Salle; a room of more than one
// occurrence is a room group. The empty room stays as it is.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/salles/TableMrv_Site.h"

namespace calvane {

class TBaseXi;

struct TypeSalle {
  uint32_t Ident = 0;
  std::string Nom;
  int32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t NumeroSite = 0;
  bool EstExtraite = false;
  std::string Infos;
  std::string EmailResponsable;
};
BOOST_DESCRIBE_STRUCT(TypeSalle, (),
                      (Ident, Nom, NombreDOccurences, Capacite, NumeroSite, EstExtraite, Infos,
                       EmailResponsable))

class TXiSalle : public TXiMrv<TypeSalle> {
  CALVANE_CLASSE(TXiSalle, TXiMrv<TypeSalle>)

 public:
  static std::unique_ptr<TXiSalle> CreerDansBase(TBaseXi& ABase);
  // Keeps the sites for its whole life.
  explicit TXiSalle(TXiSite& ASites);

  void DeclarerReferencements() override;
  // One occurrence, on the main site of the moment.
  void InitialiserNouvelArticle(TypeSalle& AArticle) const override;
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != FSalleVide; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != FSalleVide; }
  void Vider() override;
  void Assigner(const TXiSalle& AAutre) { FSalleVide = AAutre.FSalleVide; }

  std::vector<uint32_t> SallesDeSite(uint32_t ASite);
  // Every room in name order, the empty room left out once it is known.
  std::vector<uint32_t> Salles();
  bool EstSalleMultiple(uint32_t ASalle) const;
  std::string NomSalle(uint32_t ASalle) const;
  uint32_t NumeroSite(uint32_t ASalle) const;
  uint32_t Capacite(uint32_t ASalle) const;

  uint32_t SalleVide() const { return FSalleVide; }
  void SetSalleVide(uint32_t ANumero) { FSalleVide = ANumero; }
  TIndex* IndexNom() const { return FIndexNom; }

 private:
  TXiSite& FSites;
  TIndex* FIndexNom;
  TIndex* FIndexExtraiteNom;
  TIndex* FIndexSite;
  uint32_t FSalleVide = 0;
};

}  // namespace calvane
