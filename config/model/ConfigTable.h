#pragma once
// The base of every table class: one table asset, loaded whole at start and never changed afterwards
// (except where a query says so). A table lists its lists and single values in Visit, in order.
namespace Halvoran::Config {

class FieldVisitor;

class ConfigTable {
public:
    virtual ~ConfigTable() = default;
    virtual void Visit(FieldVisitor& v) = 0;
};

}  // namespace Halvoran::Config
