#include "platform/fichiers/Partition.h"

#include <sys/vfs.h>

#include <cstdint>

namespace calvane {

bool EstSurDisqueDistant(const std::string& AChemin) {
  struct statfs infos {};
  if (::statfs(AChemin.c_str(), &infos) != 0) return false;
  switch (static_cast<uint32_t>(infos.f_type)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x5346414Fu:  // AFS
    case 0x73757245u:  // Coda
    case 0x564Cu:      // NCP
    case 0x6B414653u:  // kAFS
    case 0x47504653u:  // GPFS
    case 0x0BD00BD0u:  // Lustre
    case 0x19830326u:  // FhGFS / BeeGFS
    case 0x01021997u:  // 9P
      return true;
    default:
      return false;
  }
}

}  // namespace calvane
