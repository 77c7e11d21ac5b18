#pragma once

// The visas given to homework books by an inspector, a member of staff or the
// administration.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/IndividuAuteur.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiCahierDeTexte;

struct TypeVisaCahierDeTexte {
  uint32_t Ident = 0;
  uint32_t NumeroCahierDeTexte = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DateVisa = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeVisaCahierDeTexte, (),
                      (Ident, NumeroCahierDeTexte, GenreIndividu, NumeroIndividu, DateVisa,
                       Commentaire))

class TXiVisaCahierDeTexte : public TXiMrv<TypeVisaCahierDeTexte> {
  CALVANE_CLASSE(TXiVisaCahierDeTexte, TXiMrv<TypeVisaCahierDeTexte>)

 public:
  static std::unique_ptr<TXiVisaCahierDeTexte> CreerDansBase(TBaseXi& ABase);
  explicit TXiVisaCahierDeTexte(TXiCahierDeTexte& ACahiers);

  // The entry and the visa's author, who is always a person.
  void DeclarerReferencements() override;

  // By author kind, then author.
  std::vector<uint32_t> VisasDeCahier(uint32_t ACahier);
  // The entry has at least one visa.
  bool EstVise(uint32_t ACahier);
  // The first of its visas, in that order, not given by an inspector; 0 when none.
  uint32_t PremierVisaHorsInspecteur(uint32_t ACahier);
  // That visa's date; 0 when none.
  TDateTime DateVisaHorsInspecteur(uint32_t ACahier);

 private:
  TXiCahierDeTexte& FCahiers;
  TIndex* FIndexCahier;
  TIndex* FIndexAuteur;
};

}  // namespace calvane
