#pragma once

// A school base holding the parameter blocks of this layer and every table of
// the catalogue, references declared.

#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane::essai {

class TBaseTablesEssai : public TBaseXi {
 public:
  TBaseTablesEssai() : TBaseXi(0) {}

  template <class X>
  X& Table() {
    return TableDeBase<X>(*this);
  }

 protected:
  void CreerParametres() override { FBlocs.Creer(*this); }
  void CreerTables() override { CatalogueTablesMrv().CreerTables(*this); }

 private:
  TBlocsParametresMrv FBlocs;
};

}  // namespace calvane::essai
