#pragma once

class CommandRegistry;

// The main window's commands 委外公司管理, 委外加工查询 and 委外加工统计.
void registerOutsourcingCommands(CommandRegistry& registry);
