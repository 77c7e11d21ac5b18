/*
 * Holds the references as static locals, built on first use, and registers their addresses with
 * the updater.
 */
#include "application/bases/MajGlobalesTablesXiMrv.h"

namespace calvane {

std::vector<TBaseXi*>& BasesXiMrv() {
  static std::vector<TBaseXi*> bases;
  return bases;
}

TBaseXi*& BaseXiMrvCourante() {
  static TBaseXi* base = nullptr;
  return base;
}

void TMajGlobalesTablesXiMrv::EnregistrerGlobales() {
  AjouterTableauGlobales(&BasesXiMrv());
  AjouterGlobale(0, &BaseXiMrvCourante());
}

}  // namespace calvane
