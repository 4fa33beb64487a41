#include "compress.h"

namespace compress {

Md5Function md5()
{
    return md5Portable;
}

Sha1Function sha1()
{
    return sha1Portable;
}

} // namespace compress
