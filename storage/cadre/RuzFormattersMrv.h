#pragma once

// The formatter classes of school base files, in the order in which they are
// asked to recognise a file from its first 16-bit word; the first one writes.
// The classes of older generations that only identify a file read its
// product and version, and their blocks read nothing: such a file is refused
// before loading.

#include <cstdint>
#include <span>
#include <string>

#include "foundation/basestockee/RuzFormatter.h"

namespace calvane {

// The classes in list order.
std::span<const TClasseRuzFormatter* const> ClassesRuzFormatterMrv();

// The name under which a stored datum of a school base file is looked up:
// files before 23 call two observation tables by their former names.
std::string TraduireNomRuzDonneeMrv(const std::string& ANom, const TypeVersion& AVersion);

// Whether the ten bytes from AOffset read as the head of an old timetable
// file: five words w0 <= 10, w1 = 0, w2 <= 99, w3 <= 99, w4 = 0. A short read
// fails; the stream position is kept.
bool EnteteAncienneValide(IFormatter& AFormateur, int64_t AOffset);

class TListeRuzFormatterClassMrv : public TListeRuzFormatterClass {
  CALVANE_CLASSE(TListeRuzFormatterClassMrv, TListeRuzFormatterClass)

 public:
  int32_t LireVersionFormateur(TBinaryFormatter& AFormateur, const std::string& AExtension,
                               uint8_t& AProduit, TypeVersion& AVersion,
                               const TClasseRuzFormatter*& AClasse) override;
  // The class that recognised the last file or stream whose version was read; null when none
  // did. Which files a base accepts may depend on it.
  const TClasseRuzFormatter* DerniereClasseLue() const { return FDerniereClasseLue; }

 protected:
  void EnregistrerClasses() override;

 private:
  const TClasseRuzFormatter* FDerniereClasseLue = nullptr;
};

}  // namespace calvane
