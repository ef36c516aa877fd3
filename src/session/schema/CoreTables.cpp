#include "session/schema/Schema.h"

namespace schema {

// The core database of the data folder, shared by every company.
void DeclareCoreTables(QList<Table>& out)
{
    // The database server: machine and login.  The password is not kept
    // here: it lives in the installation's password file that only the user
    // can read (srvr_pwd stays empty).
    out << MakeTable("sqlopt", DbKind::Core)
               .Col("srvr_name", ColType::Text, 100)
               .Col("srvr_User", ColType::Text, 100)
               .Col("srvr_pwd", ColType::Text, 255)
               .Col("srvr_port", ColType::Integer, 0, 5432)
               .Col("srvr_db", ColType::Text, 100);
}

} // namespace schema
