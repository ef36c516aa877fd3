#include "session/schema/Schema.h"
#include "session/schema/TaskCatalogue.h"

namespace schema {

namespace {
Table& Cols(Table& t, ColType type, std::initializer_list<const char*> names, int size = 0, const QVariant& def = {})
{
    for (const char* n : names)
        t.Col(QString::fromLatin1(n), type, size, def);
    return t;
}
} // namespace

// The core database of the data folder, shared by every company: companies,
// users and their rights, financial years, page layouts, templates and the
// installation-wide settings.
void DeclareCoreTables(QList<Table>& out)
{
    // The database server: machine and login.  The password is not kept
    // here: it lives in the installation's password file that only the user
    // can read (srvr_pwd stays empty).
    out << MakeTable("sqlopt", DbKind::Core)
               .Cols({
                   {"srvr_name", ColType::Text, 100},
                   {"srvr_User", ColType::Text, 100},
                   {"srvr_pwd", ColType::Text, 255},
                   {"srvr_port", ColType::Integer, 0, 5432},
                   {"srvr_db", ColType::Text, 100},
               });

    // One row per company.  cid names the company's databases and lock files.
    // AADHARNO, PANNO, GSTIN and GSTTaxType are also added to older core
    // databases by the run-time upgrade (same types, no default).
    {
        Table t = MakeTable("company master", DbKind::Core);
        t.Col("cid", ColType::Text, 10)
            .Cols({
                {"Companyname", ColType::Text, 90},
                {"Add1", ColType::Text, 100},
                {"add2", ColType::Text, 100},
                {"Town", ColType::Text, 60},
                {"District", ColType::Text, 60},
                {"State", ColType::Text, 60},
                {"Pin", ColType::Text, 10},
                {"phno1", ColType::Text, 30},
                {"phno2", ColType::Text, 30},
                {"EMailid", ColType::Text, 100},
                {"CST", ColType::Text, 50},
                {"SST", ColType::Text, 50},
                {"MfgLicense", ColType::Text, 50},
                {"dl20b", ColType::Text, 50},
                {"dl21b", ColType::Text, 50},
            })
            .Col("DbType", ColType::Byte, 0, 0)    // 0 file database, 1 database server
            .Col("deactive", ColType::Integer, 0, 0) // 0 or Null: active
            .Col("TempName", ColType::Text, 100)   // business type (Templates.tmpname)
            .Cols({
                {"AADHARNO", ColType::Text, 50},
                {"PANNO", ColType::Text, 50},
                {"GSTIN", ColType::Text, 50},
            })
            .Col("GSTTaxType", ColType::Byte)      // 0 registered, 1 composition, 2 unregistered, 3 others
            .Key({"cid"})
            .Idx({"Companyname"});
        out << t;
    }

    // The companies each user may open.
    out << MakeTable("company users", DbKind::Core)
               .Cols({
                   {"cid", ColType::Text, 10},
                   {"uid", ColType::Integer},
               })
               .Key({"cid", "uid"})
               .Idx({"uid"});

    // Users.  password holds a salted one-way hash, never the password
    // itself.  The administrator row is written by the code that makes a
    // core database, not here.
    out << MakeTable("user master", DbKind::Core)
               .Cols({
                   {"uid", ColType::Integer},
                   {"uname", ColType::Text, 50},
                   {"password", ColType::Text, 255},
                   {"user_short", ColType::Text, 3},
               })
               .Col("user_type", ColType::Text, 20) // "ADMIN": administrator
               .Col("login_token", ColType::Text, 64) // SHA-256 of the remembered-login token; Null: none
               .Key({"uid"})
               .Idx({"uname"}, true)
               .Idx({"user_short"}, true);

    // Financial years: one row per company and year; fy is the calendar year
    // of the start and, with cid, names the year's database.
    out << MakeTable("fy", DbKind::Core)
               .Cols({
                   {"cid", ColType::Text, 10},
                   {"fy", ColType::Integer},
               })
               .Col("yindex", ColType::Text, 10, QStringLiteral("A"))
               .Cols({
                   {"startdt", ColType::Date},
                   {"enddt", ColType::Date},
               })
               .Col("closingdate", ColType::Date) // day-book closing; Null while open
               .Cols({
                   {"Bkpdate", ColType::DateTime},
                   {"Data_Location", ColType::Text, 255},
               })
               .Key({"cid", "fy", "yindex"})
               .Idx({"cid", "startdt"})
               .Idx({"cid", "enddt"});

    // Rights: one row per company, user and page (task) with at least one
    // right.  The flags are read as absolute values: -1 and 1 both grant.
    {
        Table t = MakeTable("tasks", DbKind::Core);
        t.Col("cid", ColType::Text, 10).Col("user_id", ColType::Integer).Col("task_id", ColType::Integer);
        Cols(t, ColType::YesNo, {"opt1", "opt2", "opt3", "opt4", "opt5", "opt6"}, 0, 0);
        t.Col("From_Date", ColType::Date)
            .Cols({
                {"To_Date", ColType::Date},
            })
            .Key({"cid", "user_id", "task_id"})
            .Idx({"user_id", "task_id"});
        out << t;
    }

    // The rights tree: modules, each task's higher task, and the options of a
    // task (only counted).  Their rows are delivered, not written by the
    // program: a task's higher task is its module, and a module's options are
    // the rights its pages carry (New, Edit, Delete, Print on the entry pages
    // of masters and activities, Allow elsewhere), so the count that ends a
    // rights text says how many of the six flags the page uses.
    {
        std::vector<QVariantList> modules, options, tasks;
        for (const RightsModule& m : RightsModules()) {
            modules.push_back({m.id, QString::fromLatin1(m.name)});
            const QStringList words = m.entryPages ? QStringList{"New", "Edit", "Delete", "Print"} : QStringList{"Allow"};
            for (int i = 0; i < words.size(); ++i)
                options.push_back({m.id, i + 1, words[i]});
        }
        for (const TaskEntry& e : TaskCatalogue())
            tasks.push_back({e.taskId, e.module});
        out << MakeTable("Modules", DbKind::Core)
                   .Cols({
                       {"Module_Id", ColType::Integer},
                       {"Module_Name", ColType::Text, 50},
                   })
                   .Key({"Module_Id"})
                   .Rows({"Module_Id", "Module_Name"}, std::move(modules));
        out << MakeTable("taskmaster", DbKind::Core)
                   .Cols({
                       {"task_id", ColType::Integer},
                       {"task_higher", ColType::Integer},
                   })
                   .Key({"task_id"})
                   .Idx({"task_higher"})
                   .Rows({"task_id", "task_higher"}, std::move(tasks));
        out << MakeTable("taskoptions", DbKind::Core)
                   .Cols({
                       {"task_id", ColType::Integer},
                       {"option_no", ColType::Integer},
                       {"option_name", ColType::Text, 100},
                   })
                   .Idx({"task_id"})
                   .Rows({"task_id", "option_no", "option_name"}, std::move(options));
    }

    // Company templates: a copy of a company database offered as a business
    // type to new companies.
    out << MakeTable("Templates", DbKind::Core)
               .Cols({
                   {"TmpId", ColType::Integer},
                   {"tmpname", ColType::Text, 100},
                   {"tmpfname", ColType::Text, 100},
               })
               .Key({"TmpId"})
               .Idx({"tmpname"}, true);

    // Installation-wide settings, one row (updated without a condition): the
    // date from which GST applies to every company.  A different table from
    // the company's Sysprm and from the info database's.
    out << MakeTable("Sysprm", DbKind::Core)
               .Cols({
                   {"GSTApplyDate", ColType::DateTime},
               })
               .Rows({"GSTApplyDate"}, {{db::Null()}});

    // Page layouts.  A page (ddp_page) per layout, whose DD_ID is also the
    // task id of its report or menu entry; the objects placed on it
    // (ddp_Cols, no key: rows are replaced as a whole per layout); and the
    // catalogue of objects with their default attributes (DDP_Obj).  Columns
    // are in the order of the statements that seed them.  Layout rows are
    // seeded at run time; the pages of the windows come with the database.
    {
        Table t = MakeTable("ddp_page", DbKind::Core);
        t.Col("DD_ID", ColType::Integer)
            .Col("DD_Type", ColType::Byte, 0, 0) // 0 layout, 1 group of reports
            .Cols({
                {"DD_Name", ColType::Text, 100},
                {"DD_MTitle", ColType::Text, 100},
                {"DD_Higher", ColType::Integer, 0, 0},
            })
            .Col("Task_Type", ColType::Integer, 0, 0) // 0 document layouts, 1 reports
            .Cols({
                {"File_Name", ColType::Text, 100},
            });
        Cols(t, ColType::Double, {"DD_Width", "DD_Height", "Top_M", "Bot_M", "Left_M", "Right_M", "P_Head_L", "Col_Head_L",
                                  "Footer_L", "Dtl_Lines"},
             0, 0);
        t.Col("Dtl_Cols", ColType::Integer, 0, 0).Col("Dtl_Head_L", ColType::Double, 0, 0);
        Cols(t, ColType::Integer, {"Dtl_Foot_L", "Chrg_L", "Col_Sep"}, 0, 0);
        t.Col("Rev_Lines", ColType::Double, 0, 0)
            .Cols({
                {"Main_Table", ColType::Text, 100},
                {"Obj_MGrp", ColType::Integer, 0, 0},
                {"Obj_SGrp", ColType::Integer, 0, 0},
                {"Obj_SGName", ColType::Text, 100},
            });
        Cols(t, ColType::Integer,
             {"Col_Merge", "Rpt_Visible", "Print_Head", "Print_Cmp", "Print_SumBox", "print_Foot", "Page_Brk", "Scr_Status"}, 0,
             0);
        t.Col("ReplDesc", ColType::Text, 255)
            .Cols({
                {"CapLine", ColType::Integer, 0, 0},
                {"Col_Heading", ColType::Integer, 0, 0},
            })
            .Col("Sub_Caption", ColType::Text, 50, QStringLiteral("Sub"))
            .Cols({
                {"Key_Fld", ColType::Text, 100},
                {"Page_index", ColType::Integer, 0, 0},
                {"Carry_Fwd", ColType::Integer, 0, 0},
            })
            .Col("Module_Id", ColType::Integer, 0, 0) // the rights tree's module
            .Col("key_field", ColType::Integer, 0, 0) // 1: tree report text prints without emphasis codes
            .Key({"DD_ID"})
            .Idx({"Module_Id", "Scr_Status"})
            .Idx({"DD_Type", "Task_Type", "DD_Name"})
            .Idx({"DD_Higher"});
        // The pages of the windows that can be granted (reports bring their
        // pages with their layouts): no layout (DD_Type 1), in their module.
        std::vector<QVariantList> pages;
        for (const TaskEntry& e : TaskCatalogue())
            if (e.screen)
                pages.push_back({e.taskId, 1, QString::fromLatin1(e.name), 1, e.module, 0});
        t.Rows({"DD_ID", "DD_Type", "DD_Name", "Task_Type", "Module_Id", "Scr_Status"}, std::move(pages));
        out << t;
    }
    {
        Table t = MakeTable("ddp_Cols", DbKind::Core);
        t.Col("DD_ID", ColType::Integer)
            .Col("Obj_Section", ColType::Byte, 0, 0) // 1 header, 2 detail, 3 footer, 4 summary
            .Cols({
                {"Line_No", ColType::Double, 0, 0},
                {"Obj_ID", ColType::Integer},
                {"Obj_Caption", ColType::Text, 100},
                {"Obj_Value", ColType::Text, 255},
            });
        Cols(t, ColType::Byte, {"Obj_Type", "Obj_Format"}, 0, 0);
        t.Col("Obj_Decimals", ColType::Double, 0, 0);
        Cols(t, ColType::Byte, {"Obj_DecSup", "Obj_Supress", "Obj_Font"}, 0, 0);
        Cols(t, ColType::Double, {"Obj_Left", "Obj_Width"}, 0, 0);
        Cols(t, ColType::Byte, {"Obj_Bold", "Obj_ULine", "Obj_Italic", "Obj_Align"}, 0, 0);
        // Colours as typed in the designer; a footer object's extra width in
        // document layouts (read as a number).
        Cols(t, ColType::Text, {"Obj_ColColor", "Obj_DataColor"}, 50);
        Cols(t, ColType::Byte,
             {"Obj_ColSup", "Obj_Print", "Obj_show", "Obj_Grpby", "Obj_GrdTot", "Obj_SubTot", "Obj_PageTot", "Obj_IncldNG",
              "Obj_Srtby", "Obj_SrtOrd"},
             0, 0);
        t.Col("Obj_RelTable", ColType::Text, 100);
        Cols(t, ColType::Byte, {"Obj_Mrg", "Obj_Flines", "Obj_BLInes"}, 0, 0);
        t.Col("Obj_MultiLine", ColType::Double, 0, 0)
            .Cols({
                {"Obj_Repl", ColType::Byte, 0, 0},
                {"Obj_RunBal", ColType::Text, 50},
                {"Obj_RBalSgn", ColType::Text, 50},
                {"Obj_ReplTxt", ColType::Text, 100},
            })
            .Col("Col_ID", ColType::Integer, 0, 0) // sub-lines: Obj_ID of the parent column
            .Cols({
                {"Row_ID", ColType::Integer, 0, 0},
                {"Obj_SupDup", ColType::Byte, 0, 0},
                {"CrossTab_ID", ColType::Byte, 0, 0},
                {"Fld_Decimals", ColType::Byte, 0, 0},
                {"obj_percentage", ColType::Text, 50},
            })
            .Idx({"DD_ID", "Obj_Section", "Line_No", "Obj_Left"})
            .Idx({"DD_ID", "Obj_ID"})
            .Idx({"Obj_ID"});
        out << t;
    }
    {
        Table t = MakeTable("DDP_Obj", DbKind::Core);
        t.Col("Obj_ID", ColType::Integer)
            .Col("Task_Type", ColType::Integer, 0, 0) // 0 document objects
            .Col("Obj_CType", ColType::Byte, 0, 0)    // 0 header and footer, 1 detail
            .Cols({
                {"Obj_Name", ColType::Text, 100},
            });
        Cols(t, ColType::Double, {"obj_left", "Obj_Width"}, 0, 0);
        t.Col("Obj_Grp", ColType::Integer, 0, 0);
        Cols(t, ColType::Byte, {"Obj_Type", "Obj_Format"}, 0, 0);
        t.Col("Obj_Decimals", ColType::Double, 0, 0);
        Cols(t, ColType::Byte, {"Obj_Font", "Obj_Italic", "Obj_Bold", "Obj_Uline", "Obj_Total"}, 0, 0);
        t.Col("Obj_Caption", ColType::Text, 100)
            .Cols({
                {"Opt_Sno", ColType::Integer, 0, 0},
                {"Opt_LineNo", ColType::Double, 0, 0},
                {"Obj_relTable", ColType::Text, 100},
            });
        Cols(t, ColType::Byte, {"Obj_Supress", "Obj_Align", "Obj_show", "Obj_Print", "Obj_forward", "Obj_reverse", "obj_reqtxt"},
             0, 0);
        t.Key({"Obj_ID"}).Idx({"Task_Type", "Obj_CType", "Obj_Grp"});
        out << t;
    }
}

} // namespace schema
